// Background021
#pragma once
#include "background/ModelTileBackground.h"

// Supplies a layout of three tiles moving 2 units a frame.
class Background02 : public ModelTileBackground {
  public:
    using MapModelTask = StageTile;
    Background02();
};
