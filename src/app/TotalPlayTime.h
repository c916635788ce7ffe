// Total play time kept in the saved progress.
#pragma once
#include "Singleton.h"

class TotalPlayTime : public Singleton<TotalPlayTime> {
public:
    void update() {}
    void draw(int, int) {}

private:
    friend class Singleton<TotalPlayTime>;
    TotalPlayTime() = default;
};
