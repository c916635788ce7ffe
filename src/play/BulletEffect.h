// Base of the short bullet appear and vanish pictures.
#pragma once
#include "app/Task.h"

class BulletEffect : public Task {
  public:
    BulletEffect(float x, float y) : x(x), y(y) {}
    // Strength of the appear and vanish flashes: full for 15 updates, then down by 51 per update.
    static int strength(int count) { return count <= 15 ? 255 : (20 - count) * 51; }

    float x, y;
    int count = 0;
};
