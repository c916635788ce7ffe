// Background031
#pragma once
#include "ModelTileBackground.h"

class Background03 : public ModelTileBackground {
  public:
    using MapModelTask = StageTile;
    Background03();
};
