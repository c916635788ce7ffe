// A flash where a bullet vanishes, scattered a little and 20 pixels below the point asked for.
#pragma once
#include "play/BulletEffect.h"

class BulletDisappearEffect : public BulletEffect {
  public:
    BulletDisappearEffect(float x, float y);
    bool update() override;
    void draw() override;
};
