// Ordinary-enemy patterns on the first difficulty (level 0): slot k runs the pattern of script type k.
#pragma once
#include "barrage/BarrageZako.h"

class BarrageZakoEasy : public BarrageZako {
  public:
    using BarrageZako::BarrageZako;

    BARRAGE_PATTERN_SLOTS(BARRAGE_SLOT_OVERRIDE)
};
