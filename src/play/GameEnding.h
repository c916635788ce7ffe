// The fade to black at the end of a chapter; once it is complete the game scene ends the chapter.
#pragma once
#include "Task.h"

class GameEnding : public Task {
  public:
    bool update() override;
    void draw() override;

    bool started = false;
    int alpha = 0;
};
