// The shop entrance (a placeholder until the scene itself is built).
#pragma once
#include "PlaceholderScene.h"

class StoreScene : public PlaceholderScene {
  public:
    StoreScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
};
