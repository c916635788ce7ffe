// The menu music; its volume (percent) applies to every music track loaded.
#pragma once
#include "Singleton.h"

class BGM : public Singleton<BGM> {
public:
    int volume = 0;

private:
    friend class Singleton<BGM>;
    BGM() = default;
};
