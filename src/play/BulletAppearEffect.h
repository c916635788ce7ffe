// A flash that swells where a bullet appears: 20 updates, fading over the last five.
#pragma once
#include "play/BulletEffect.h"

class BulletAppearEffect : public BulletEffect {
  public:
    BulletAppearEffect(float x, float y) : BulletEffect(x, y) {}
    bool update() override;
    void draw() override;
};
