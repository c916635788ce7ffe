// Recorder and player of pad input. A run records its seed, a frame-rate sample every 180 updates and
// every change of a pad bit; playback feeds the recorded counts to the Pad in place of the real pad.
#pragma once
#include <cstdint>
#include <vector>

#include "app/ReplayFile.h"
#include "app/Singleton.h"

enum class ReplayState : int { Idle = 0, Recording = 1, Playing = 2, Resumed = 3 };

class Replayer : public Singleton<Replayer> {
  public:
    static constexpr int SPEED_COUNT = 13;
    static const int replaySpeeds[SPEED_COUNT];
    static constexpr int SAMPLE_INTERVAL = 180;

    void startRecording(int seed, int mode);
    void recordFrame();
    void stopRecording(bool notUsed = false);
    void startReplay(const char* path);  // relative to the save folder; a bad file stops the program
    bool playFrame();                    // false when the player asks to stop (Esc)
    void stopReplay();
    void seedRandom() const;
    // Whether playback seeds the generators at the start of this chapter: every run's first chapter
    // (0, 5, 6) and every chapter of a single-chapter or spell replay, as their recordings did.
    bool seedsOnPlayback(int chapter) const;
    void updateSpeed();  // once per display frame, from the Looper
    int getSpeed() const;
    void draw() const;

    // What a recording holds, in the replay file's layout (for tools and tests that write files).
    ReplayFile recording() const;
    // Starts playback from file contents already read; false (nothing changed) when they are invalid.
    bool startReplayFrom(const uint8_t* data, size_t size);

    int sampleCount = 0;
    float frameRate = 0;  // handed in by the Looper at every display frame
    float shownFrameRate = 0;
    int font;
    int speedIndex = 0;
    int frameCount = 0;
    int lastEventFrame = 0;
    int keyConfig[ReplayFile::KEY_CONFIG_SIZE] = {};
    int startCounts[ReplayFile::PAD_BITS] = {};
    int playCounts[ReplayFile::PAD_BITS] = {};
    int previousCounts[ReplayFile::PAD_BITS] = {};
    int startClock = 0;
    std::vector<ReplayEvent> events;
    std::vector<uint16_t> frameRateLog;
    int nextEvent = 0;
    ReplayHeader header;
    ReplayState state = ReplayState::Idle;

    int (*keyCount)(int code);  // the keyboard by default; tests replace it

  private:
    friend class Singleton<Replayer>;
    Replayer();
    ~Replayer();
    void clearCounters();
    int playerKeyConfig[ReplayFile::KEY_CONFIG_SIZE] = {};  // put back when playback stops
    bool keyConfigSaved = false;
};
