// Counts down a pause of the boss: a waiter of n frames reports its end on its n-th update.
#pragma once
#include "app/Task.h"

class Waiter : public Task {
  public:
    explicit Waiter(int frames) : frames(frames) {}
    bool update() override {
        count += 1;
        return count != frames;
    }

    int frames;
    int count = 0;
};
