// Background031
#pragma once
#include "background/ModelTileBackground.h"

// Supplies a layout of two columns of three tiles each.
class Background03 : public ModelTileBackground {
  public:
    using MapModelTask = StageTile;
    Background03();
};
