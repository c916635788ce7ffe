// An opponent's portrait, at the right of the play field; it slides in from the right.
#pragma once
#include "play/TalkBase.h"

class TalkEnemy : public TalkBase {
  public:
    bool update() override;
    void draw() override;

    int dx = 0;  // layout offsets (the extra chapter shows four opponents side by side)
    int dy = 0;
};
