// The hidden debug mode: made available by the key-configuration screen's hidden sequence, then
// switched on and off with D. While on: 1 switches invincibility, M adds money, every unlock query
// answers yes, and the play field takes its debug shortcuts.
#pragma once
#include "app/Singleton.h"

// What the debug keys read and act on. The defaults reach the keyboard, the on-screen messages, the
// sounds and the run values; tests replace them to drive and watch the keys.
struct DebugModeActions {
    int (*keyCount)(int code);
    void (*showMessage)(const char* text);
    void (*addRunMoney)(int amount);
    void (*requestBoughtSound)();
    void (*setRunChapter)(int chapter);
    void (*setRunPower)(int power);
};

class DebugMode : public Singleton<DebugMode> {
  public:
    void update();  // once per frame, from the Looper

    bool allowed = false;
    bool enabled = false;
    bool invincible = false;

    DebugModeActions actions;
    static DebugModeActions defaultActions();

  private:
    friend class Singleton<DebugMode>;
    DebugMode();
};

// The chapter picked by a held number key while the debug mode is on (also written to the run's
// chapter and power), or -1.
int pickDebugStage();
