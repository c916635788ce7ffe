// A player shot: the base moves along its angle; the kinds decide when they leave and how they look.
#pragma once
#include "app/Task.h"

class PlayerShot : public Task {
  public:
    PlayerShot(float x, float y, float damage) : damage(damage), x(x), y(y) {}
    bool update() override;  // the move; the base asks to be removed
    void draw() override {}

    int image = 0;
    float damage;
    float x, y;
    float speed = 0;
    float angle = 0;  // radians, 0 = +x, pi/2 = down
    float size = 0;   // diameter for the targets' swept hit test
};

// Flies straight up fast.
class PlayerShotStraight : public PlayerShot {
  public:
    PlayerShotStraight(float x, float y, float damage);
    bool update() override;
    void draw() override;
};

// Fired from the option orbs; turns every frame toward the nearest target.
class PlayerShotTail : public PlayerShot {
  public:
    PlayerShotTail(float x, float y, float damage);
    bool update() override;
    void draw() override;
};

// Damage per frame and beam of the dress laser, by the run's power.
float getShotDamageFactor();
