// Hold counters of the 256 keyboard keys.
#pragma once
#include "Singleton.h"

class Keyboard : public Singleton<Keyboard> {
public:
    void update();
    int getPressingCount(int code) const;
    int getReleasingCount(int code) const;

private:
    friend class Singleton<Keyboard>;
    Keyboard() = default;
    int pressingCount[256] = {};
    int releasingCount[256] = {};
};
