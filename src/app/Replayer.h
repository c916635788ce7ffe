// Recorder and player of pad input.
#pragma once
#include "Singleton.h"

class Replayer : public Singleton<Replayer> {
public:
    void updateSpeed() {}
    int getSpeed() const { return 1; }
    float frameRate = 0;

private:
    friend class Singleton<Replayer>;
    Replayer() = default;
};
