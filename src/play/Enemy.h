// One ordinary enemy. Minimal for now: only what the target finder reads.
// The enemy work fills in the record, movement, drawing and barrage registration.
#pragma once
#include "Task.h"

class Enemy : public Task {
  public:
    float x = 0, y = 0;
    float hp = 0, maxHp = 0;
    bool alive = true;
    int frame = 0;
};
