// Boss patterns of difficulty level 2: slot k is the pattern of global pattern index k.
#pragma once
#include "barrage/BarrageBoss.h"

class BarrageHard : public BarrageBoss {
  public:
    using BarrageBoss::BarrageBoss;

    BARRAGE_PATTERN_SLOTS(BARRAGE_SLOT_OVERRIDE)

    // The colour cell of a launch circle number 0..3 of slot 55; any other number is fatal.
    int getBulletColor(int number);
};
