// The music of one chapter of play: its theme or boss theme, looping, with the title sliding in.
#pragma once
#include "app/Task.h"

class MusicMgr : public Task {
  public:
    explicit MusicMgr(int stage);
    ~MusicMgr() override;

    // Loads and starts a track; stop the current one first, since this replaces `handle`.
    void play(bool bossTheme);
    // Starts the chapter-4 track loaded ahead.
    void playPreloaded();
    // Stops and frees the current track; the preloaded track stays.
    void stop();
    bool isPlaying() const;

    bool update() override;  // the title's slide and fade
    void draw() override;    // the title

    // Track tables: index = chapter for the themes, chapter + 7 for the boss themes.
    static int loopStartMs(int index);
    static const char* titleOf(int index);

    int stage;
    int handle = -1;
    int preloadedHandle = -1;
    int counter = 0;
    int font = -1;
    int bossThemeCycle = 0;
    float titleX = 0.0f;
    float titleY = 938.0f;
    float titleSpeed = 0.0f;
    float titleAlpha = 0.0f;
    const char* title = nullptr;

  private:
    void startTitle(const char* text);
};
