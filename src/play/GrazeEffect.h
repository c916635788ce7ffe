// The spark of one graze: flies off in a random direction, slowing and fading for 60 frames.
#pragma once
#include "app/Task.h"

class GrazeEffect : public Task {
  public:
    GrazeEffect(float x, float y);
    bool update() override;
    void draw() override;

    float x, y;
    float speed = 6;
    float angle;
    float alpha = 255;
};
