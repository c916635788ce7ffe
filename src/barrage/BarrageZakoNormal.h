// Ordinary-enemy patterns on the second difficulty (level 1): slot k runs the pattern of script type k.
#pragma once
#include "barrage/BarrageZako.h"

class BarrageZakoNormal : public BarrageZako {
  public:
    using BarrageZako::BarrageZako;

    BARRAGE_PATTERN_SLOTS(BARRAGE_SLOT_OVERRIDE)
};
