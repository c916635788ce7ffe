// One cell picture of the spell-card practice table; it glides to its target x when the page turns, and
// the seven pages form a ring.
#pragma once
#include "play/BaseEffectItem.h"

class SpellPracticeIcon : public BaseEffectItem {
  public:
    SpellPracticeIcon(double cx, double cy, int image);
    bool update() override;
    void draw() override;

    static constexpr double RING_WIDTH = 8960.0;  // seven pages of 1280 pixels

    double targetX;
};
