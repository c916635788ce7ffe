// Where bullet appear and vanish effects are registered (the game scene).
#pragma once

class BulletEffectRegistable {
  public:
    virtual void registerBulletEffect(float x, float y, int kind) = 0;  // 0 appear, 1 vanish
    virtual void registerDisappearEffect(float x, float y) = 0;

  protected:
    ~BulletEffectRegistable() = default;  // holders never delete through it
};
