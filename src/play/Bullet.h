// One enemy bullet: moves in a straight line, ages, decides when it may go, draws one colour cell.
#pragma once
#include "app/Task.h"
#include "play/BulletPrm.h"

class Bullet : public Task {
  public:
    explicit Bullet(const BulletPrm& p);
    bool update() override;  // false: the owner deletes it
    void draw() override;

    BulletPrm prm;  // read and written directly by the owning barrage and its pattern
};
