// The menu music; its volume (percent) applies to every music track loaded.
#pragma once
#include "Singleton.h"

class BGM : public Singleton<BGM> {
public:
    // Starts the menu music from its beginning unless it is playing (loaded on first use).
    void playMenu();

    int volume = 0;
    int handle = 0;  // the menu music's sound; 0 until loaded

private:
    friend class Singleton<BGM>;
    BGM() = default;
};
