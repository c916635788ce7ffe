// One spark of the burst when the boss is beaten for good: flies off and fades.
#pragma once
#include "app/Task.h"

class BossDeathParticle : public Task {
  public:
    BossDeathParticle(float x, float y);  // two draws of the play generator: speed, then angle
    bool update() override;               // false once faded
    void draw() override;

    float x, y, speed, alpha, angle;
};
