// One entry picture of the title menu: slides in, shakes when selected, blinks when chosen, slides out.
#pragma once
#include "app/Task.h"

class MenuItem : public Task {
  public:
    MenuItem(int index, int image, bool selected);
    void finalize() override;  // the menu decided: blink, then fade out
    bool update() override;
    void draw() override;
    void select();
    void deselect();

    // Parts of the drawn x for the current state.
    int slideOutOffset() const;
    int fadeInOffset() const;
    int shakeOffset() const;

    int image;
    int x = 30;
    int y;
    int selectCounter = -1;
    int fadeInFrame = 0;
    int decidedCounter = 0;
    int fadeOutCounter = 0;
    bool selected;
    bool decided = false;
};
