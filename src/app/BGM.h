// The menu music; its volume (percent) applies to every music track loaded.
#pragma once
#include "app/Singleton.h"

class BGM : public Singleton<BGM> {
  public:
    // Starts the menu music unless it is already playing: loaded on first use, looped from the start.
    void playMenu();

    int handle = 0;  // the menu music, 0 until loaded (and again after the title menu frees it)
    int volume = 0;

    static constexpr const char* PATH = "dat/bgm/menu/bgm.ogg";
    static constexpr int LOOP_START_MS = 19459;

  private:
    friend class Singleton<BGM>;
    BGM() = default;
};
