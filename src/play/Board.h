// The score board right of the field (stand-in: the panel's background and the run values as text).
#pragma once
#include "Task.h"

class Board : public Task {
  public:
    bool update() override {
        frame += 1;
        return true;
    }
    void draw() override;

    int bossAppearFrame = 0;
    int frame = 0;
};
