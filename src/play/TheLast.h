// Two pictures crossing the field in opposite directions when the final spell card starts.
#pragma once
#include "app/Task.h"

class TheLast : public Task {
  public:
    struct Picture {
        float x, y, vx;
    };

    bool update() override;
    void draw() override;

    Picture pictures[2] = {{0, 226, -1}, {-304, 592, 1}};
    int alpha = 0;
    int frame = 0;
};
