// Boss patterns of difficulty level 0: slot k is the pattern of global pattern index k.
#pragma once
#include "BarrageBoss.h"

class BarrageEasy : public BarrageBoss {
  public:
    using BarrageBoss::BarrageBoss;

    BARRAGE_PATTERN_SLOTS(BARRAGE_SLOT_OVERRIDE)
};
