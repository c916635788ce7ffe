// The fade to black at the end of a chapter; once it is complete the game scene ends the chapter.
#pragma once
#include "app/Task.h"

class GameEnding : public Task {
  public:
    // False on the 128th update after started was set: the fade is complete.
    bool update() override;
    void draw() override;

    bool started = false;  // set by the dialogue manager (or the scene in spell practice)
    int alpha = 0;
};
