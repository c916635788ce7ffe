// The time limit of a boss phase: counts down, sounds the warning over the last seconds, shows the seconds.
#pragma once
#include "app/Task.h"

class Time : public Task {
  public:
    Time();
    ~Time() override;
    Time(const Time&) = delete;
    Time& operator=(const Time&) = delete;

    void set(int value) { frames = value; }
    int get() const { return frames; }
    bool isZero() const { return frames == 0; }
    bool update() override;  // always false
    void draw() override;
    // The two digits shown for the current count.
    int shownSeconds() const;

    int digits[10] = {};
    int frames = 0;
};
