// Short on-screen messages shown at the bottom of the screen.
#pragma once
#include "Singleton.h"

class Toast : public Singleton<Toast> {
public:
    void update() {}
    void draw() {}

private:
    friend class Singleton<Toast>;
    Toast() = default;
};
