// Sound effects, requested by flag during the frame and started once at its end.
#pragma once
#include "Singleton.h"

class SE : public Singleton<SE> {
public:
    void load(int) {}
    void update() {}

private:
    friend class Singleton<SE>;
    SE() = default;
};
