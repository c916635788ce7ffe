// Ordinary-enemy patterns on the third difficulty (level 2): slot k runs the pattern of script type k.
#pragma once
#include "barrage/BarrageZako.h"

class BarrageZakoHard : public BarrageZako {
  public:
    using BarrageZako::BarrageZako;

    BARRAGE_PATTERN_SLOTS(BARRAGE_SLOT_OVERRIDE)
};
