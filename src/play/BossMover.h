// Glides the boss to a point: fast start, gentle arrival.
#pragma once
#include "app/Task.h"

class Boss;

class BossMover : public Task {
  public:
    BossMover(Boss* boss, float targetX, float targetY, int frames);
    bool update() override;  // false once the movement is over

    Boss* boss;
    float startX, startY;
    float targetX, targetY;
    int frames;
    int count = 0;
};
