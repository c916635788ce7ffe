// The hidden debug mode.
#pragma once
#include "Singleton.h"

class DebugMode : public Singleton<DebugMode> {
public:
    void update() {}
    bool allowed = false;

private:
    friend class Singleton<DebugMode>;
    DebugMode() = default;
};
