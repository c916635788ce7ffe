// The replay list (a placeholder until the scene itself is built).
#pragma once
#include "PlaceholderScene.h"

class ReplayScene : public PlaceholderScene {
  public:
    ReplayScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
};
