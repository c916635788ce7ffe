// The equipment shop (a placeholder until the scene itself is built).
#pragma once
#include "PlaceholderScene.h"

class StoreBuyScene : public PlaceholderScene {
  public:
    StoreBuyScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
};
