// The burst of particles when the boss is beaten for good (stand-in: only the start is kept).
#pragma once
#include "Task.h"

class BossDeathParticleMgr : public Task {
  public:
    void start(float cx, float cy) {
        x = cx;
        y = cy;
        count = 1;
    }
    bool update() override {
        if (count > 0) count += 1;
        return true;
    }
    void draw() override {}

    int count = 0;
    float x = 0, y = 0;
};
