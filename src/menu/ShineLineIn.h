// A shine line that runs into the centre and dies there.
#pragma once
#include "menu/ShineLine.h"

class ShineLineIn : public ShineLine {
  public:
    ShineLineIn(float x, float y);
    bool update() override;
};
