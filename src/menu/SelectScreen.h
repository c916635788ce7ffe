// What every select screen shares: the frame, decide and cancel counters, the black fade overlay, the
// key-repeat rules, the menu sounds and refusals. Screens hold one and call it rather than repeat it.
#pragma once

class SelectScreen {
  public:
    // One frame: the frame counter, and the decide or cancel counter while that runs.
    void countFrame();
    bool isIdle() const { return !decided && !cancelled; }
    // The player chose: the decide counter starts (this frame counts as 1 after countFrame) and `se` plays.
    void decide(int se);
    // The player backed out: the cancel counter starts with the cancel sound.
    void cancel();
    // Back to idle after a request; the frame counter restarts only when asked (the screen fades in again).
    void reset(bool restartFade);

    // Strength of the black overlay, or -1 when none is drawn (fade-in, then decision, then cancellation).
    int overlayAlpha() const;
    void drawOverlay() const;

    // Key rules by the pressing count of a logical button.
    static bool pressed(int button);     // count 1
    static bool menuRepeat(int button);  // count 1, then from 24 every third frame
    static bool fastRepeat(int button);  // count 1, then every frame from 31
    static bool listRepeat(int button);  // count 1, then from 20 every fourth frame
    static bool held(int button);        // count above 0

    static void sound(int se);
    // A refused choice: the message on screen and the error sound.
    static void refuse(const char* message);

    // Fonts of the menus: "メイリオ", default character set and edge, not italic.
    static int makeFont(int size, int thickness, int type);

    int frameCounter = 0;
    int decideCounter = 0;
    int cancelCounter = 0;
    bool decided = false;
    bool cancelled = false;

    static constexpr int FADE_IN_FRAMES = 32;
    static constexpr const char* DARK_BACKGROUND = "dat/image/menu/back_dark.jpg";
};
