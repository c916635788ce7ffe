// The key configuration screen (a placeholder until the scene itself is built).
#pragma once
#include "PlaceholderScene.h"

class ConfigScene : public PlaceholderScene {
  public:
    ConfigScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
};
