// The banner before each boss appearance (stand-in: no banner; tells when the field is cleared).
#pragma once
#include "Task.h"

class Boss;

class ChapterClear : public Task {
  public:
    explicit ChapterClear(Boss* boss) : boss(boss) {}
    bool update() override { return false; }
    void draw() override {}
    // The game counter stands 200 frames before one of the boss's appearance frames.
    bool isBossLeadInFrame() const;

    Boss* boss;
};
