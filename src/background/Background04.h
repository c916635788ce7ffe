// Background041
#pragma once
#include "ModelTileBackground.h"

class Background04 : public ModelTileBackground {
  public:
    using MapModelTask = StageTile;
    Background04();
};
