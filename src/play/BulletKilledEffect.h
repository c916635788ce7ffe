// The vanishing picture of a bullet that a barrage cleared or left behind: 40 updates.
#pragma once
#include "app/Task.h"

class BulletKilledEffect : public Task {
  public:
    BulletKilledEffect(float x, float y, int color);
    bool update() override;
    void draw() override;

    float x, y;
    int image;
    int count = 0;
};
