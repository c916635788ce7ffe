// The difficulty selection of the extra and the further part (a placeholder until the scene itself is built).
#pragma once
#include "PlaceholderScene.h"

class LevelSelectSceneEX : public PlaceholderScene {
  public:
    LevelSelectSceneEX(ISceneChangedListener* listener, const ScenePrmBase* prm);
};
