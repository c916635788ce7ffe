/*
 * Records pad input as a list of changes and plays it back. While recording, each update's counts
 * are compared with the last ones, and a press or release becomes an event holding the gap in
 * frames since the previous event. Playback decodes a file, rebuilds the counts frame by frame
 * from those gaps and hands them to the Pad. Both directions share the counters, the event list
 * and the frame-rate log, so only one can run at a time. stopReplay has to end a playback, as it
 * gives the player's key configuration back.
 */
#include "app/Replayer.h"

#include <climits>
#include <cstring>
#include <string>

#include "app/FatalError.h"
#include "app/Helpers.h"
#include "app/Keyboard.h"
#include "app/Pad.h"
#include "app/SaveFile.h"
#include "kit/draw.h"
#include "kit/input.h"
#include "kit/random.h"
#include "kit/system.h"
#include "kit/text.h"
#include "kit/timer.h"

// Multipliers in rising order, indexed by speedIndex; a cleared index of 0 means normal speed.
const int Replayer::replaySpeeds[SPEED_COUNT] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 50, 100};

namespace {
constexpr int KEY_ESC = 1;
const char VERSION[] = "00.09.06";

int pressingCount(int code) { return Keyboard::getInstance().getPressingCount(code); }
}  // namespace

Replayer::Replayer()
    : font(MakeFontHandle("メイリオ", 20, 3, FONT_TYPE_ANTIALIASING_EDGE)), keyCount(pressingCount) {}

Replayer::~Replayer() { FreeFontHandle(font); }

// Both directions count frames from 0 and increment first, so the first update is frame 1 in a
// recording and in its playback.
void Replayer::clearCounters() {
    sampleCount = 0;
    frameCount = 0;
    lastEventFrame = 0;
    speedIndex = 0;
    shownFrameRate = 0;
    nextEvent = 0;
}

void Replayer::startRecording(int seed, int mode) {
    clearCounters();
    events.clear();
    frameRateLog.clear();
    header = ReplayHeader();
    startClock = GetMillisecondClock();
    header.seed = uint32_t(seed);
    header.mode = mode;
    // Eight characters and the terminator, 9 bytes in all, fit the 10-byte field; a longer version
    // text must not exceed it.
    std::memcpy(header.version, VERSION, sizeof VERSION);
    const Pad& pad = Pad::getInstance();
    std::memcpy(keyConfig, pad.getKeyConfig(), sizeof keyConfig);
    // Starting from the pad's present state means a button already held makes no event on the
    // first update. startCounts keeps the same snapshot for the file, since previousCounts moves
    // on.
    std::memcpy(previousCounts, pad.getCounts(), sizeof previousCounts);
    std::memcpy(startCounts, pad.getCounts(), sizeof startCounts);
    state = ReplayState::Recording;
}

void Replayer::recordFrame() {
    // Tested before the increment, so updates 0, 180, 360 and so on are sampled. The rate is kept
    // in tenths, cut down: 59.97 is stored as 599.
    if (sampleCount % SAMPLE_INTERVAL == 0) frameRateLog.push_back(uint16_t(int(frameRate * 10.0f)));
    sampleCount++;
    frameCount++;
    const int* counts = Pad::getInstance().getCounts();
    for (int i = 0; i < ReplayFile::PAD_BITS; i++) {
        int cur = counts[i];
        int prev = previousCounts[i];
        // Only a crossing between zero and non-zero counts: 5 to 6 is a button still held and
        // records nothing.
        if ((prev > 0 && cur == 0) || (prev == 0 && cur > 0)) {
            // The gap runs from the last event of any bit. If bits 2 and 5 both change on frame
            // 10, the first event gets 10 and the second 0; going through the bits upwards gives
            // the order decode demands for gaps of 0.
            int gap = frameCount - lastEventFrame;
            if (gap >= 65536) {
                PrintDebugText("18分操作していなかったのでリプレイデータがバグります\n");
                PrintDebugText("このメッセージはDeleteキーを押すと消えます\n");
            }
            events.push_back(ReplayEvent{uint16_t(gap), uint8_t(i), 0});
            lastEventFrame = frameCount;
        }
        previousCounts[i] = cur;
    }
}

// Drops the recorded events and samples, so recording() has to be called before this.
void Replayer::stopRecording(bool) {
    state = ReplayState::Idle;
    clearCounters();
    events.clear();
    frameRateLog.clear();
}

ReplayFile Replayer::recording() const {
    ReplayFile file;
    file.header = header;
    file.frameRateSamples = frameRateLog;
    for (int i = 0; i < ReplayFile::PAD_BITS; i++) file.startCounts[i] = startCounts[i];
    for (int i = 0; i < ReplayFile::KEY_CONFIG_SIZE; i++) file.keyConfig[i] = keyConfig[i];
    file.events = events;
    return file;
}

bool Replayer::startReplayFrom(const uint8_t* data, size_t size) {
    // decode may fail halfway, so it fills a local file and the members change only after it
    // succeeds.
    ReplayFile file;
    std::string why;
    if (!ReplayFile::decode(data, size, file, &why)) {
        PrintDebugText("replay file refused: %s\n", why.c_str());
        return false;
    }
    clearCounters();
    header = file.header;
    frameRateLog = std::move(file.frameRateSamples);
    events = std::move(file.events);
    std::memcpy(startCounts, file.startCounts, sizeof startCounts);
    std::memcpy(keyConfig, file.keyConfig, sizeof keyConfig);
    // playCounts changes with every frame; startCounts stays as the file gave it.
    std::memcpy(playCounts, startCounts, sizeof playCounts);
    Pad& pad = Pad::getInstance();
    // If a replay starts while another has not been stopped, the Pad holds a recorded
    // configuration; saving that would lose the player's own.
    if (!keyConfigSaved) {
        std::memcpy(playerKeyConfig, pad.getKeyConfig(), sizeof playerKeyConfig);
        keyConfigSaved = true;
    }
    pad.setCounts(playCounts);
    pad.setKeyConfig(keyConfig);
    state = ReplayState::Playing;
    return true;
}

void Replayer::startReplay(const char* path) {
    std::vector<uint8_t> bytes;
    // An empty file opens but is then refused by decode for its size.
    bool opened = SaveFile::read(getSaveFolderPath() + path, bytes);
    // A damaged file counts as a missing one.
    if (!opened || !startReplayFrom(bytes.data(), bytes.size()))
        reportFatalError("リプレイデータフォルダ内のファイルにアクセスが出来ません", "Replayer::startReplay",
                         160);
}

bool Replayer::playFrame() {
    frameCount++;
    // Leaves the Pad with the previous frame's counts; the state stays Playing until stopReplay.
    if (keyCount(KEY_ESC) == 1) return false;
    // Held buttons age before the events apply, so a button pressed on this frame stands at 1 and
    // not 2. The limit prevents signed overflow.
    for (int& c : playCounts)
        if (c > 0 && c < INT_MAX) c++;
    // Loops because several events can share a frame: gaps 10, 0, 5 come due on frames 10, 10 and
    // 15. The test is for equality, so playFrame has to run once for each recorded update, without
    // skips.
    while (size_t(nextEvent) < events.size() &&
           lastEventFrame + events[size_t(nextEvent)].frames == frameCount) {
        const ReplayEvent& e = events[size_t(nextEvent)];
        // An event stores no direction, it only flips the bit. That works because playback begins
        // from the recorded start counts: a bit starting at 7 is released by its first event and
        // pressed by its second.
        playCounts[e.bit] = playCounts[e.bit] == 0 ? 1 : 0;
        lastEventFrame += e.frames;
        nextEvent++;
    }
    Pad::getInstance().setCounts(playCounts);
    return true;
}

void Replayer::stopReplay() {
    clearCounters();
    events.clear();
    frameRateLog.clear();
    // Playback borrowed the recorded key configuration; the player's own comes back.
    if (keyConfigSaved) {
        Pad::getInstance().setKeyConfig(playerKeyConfig);
        keyConfigSaved = false;
    }
    state = ReplayState::Idle;
}

// The header is filled by both startRecording and startReplayFrom, so the same call serves a run
// and its replay.
void Replayer::seedRandom() const {
    SeedRandom(int(header.seed), 0);
    SeedCRandom(header.seed);
}

bool Replayer::seedsOnPlayback(int chapter) const {
    return chapter == 0 || chapter == 5 || chapter == 6 || header.mode != ReplayMode::Story;
}

void Replayer::updateSpeed() {
    if (state != ReplayState::Playing) return;
    // Once the log runs out, the last rate stays on display.
    if (sampleCount % SAMPLE_INTERVAL == 0 && size_t(sampleCount / SAMPLE_INTERVAL) < frameRateLog.size())
        shownFrameRate = float(frameRateLog[size_t(sampleCount / SAMPLE_INTERVAL)]) / 10.0f;
    sampleCount++;
    // Both limits keep speedIndex within the table, which getSpeed reads unchecked.
    if (keyCount(KEY_UP) == 1 && speedIndex < SPEED_COUNT - 1) speedIndex++;
    if (keyCount(KEY_DOWN) == 1 && speedIndex > 0) speedIndex--;
}

int Replayer::getSpeed() const { return replaySpeeds[speedIndex]; }

void Replayer::draw() const {
    unsigned int white = PackColor(255, 255, 255);
    DrawFormattedTextWithFont(1184, 20, white, font, "%.1ffps", double(shownFrameRate));
    DrawFormattedTextWithFont(960, 850, white, font, "%d倍速", getSpeed());
    DrawFormattedTextWithFont(960, 870, PackColor(200, 200, 200), font, "キーボード上下キーで速度変更");
}
