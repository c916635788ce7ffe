// A shine line that runs out from the centre (kept for effects that burst outwards).
#pragma once
#include "menu/ShineLine.h"

class ShineLineOut : public ShineLine {
  public:
    ShineLineOut(float x, float y);
    bool update() override;
};
