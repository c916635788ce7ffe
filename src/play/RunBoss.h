// Carries the boss off the field towards the top-left corner after an encounter, over 180 frames.
#pragma once
#include "app/Task.h"

class Boss;

class RunBoss : public Task {
  public:
    explicit RunBoss(Boss* boss);
    bool update() override;  // false on the 180th update

    Boss* boss;
    float startX, startY;
    int count = 0;
};
