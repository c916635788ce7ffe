// The difficulty selection of the main story (a placeholder until the scene itself is built).
#pragma once
#include "PlaceholderScene.h"

class LevelSelectScene : public PlaceholderScene {
  public:
    LevelSelectScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
};
