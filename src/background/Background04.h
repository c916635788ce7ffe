// Background041
#pragma once
#include "background/ModelTileBackground.h"

// Supplies a layout of four tiles, the first at y -200.
class Background04 : public ModelTileBackground {
  public:
    using MapModelTask = StageTile;
    Background04();
};
