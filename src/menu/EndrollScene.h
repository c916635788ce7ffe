// The staff roll (a placeholder until the scene itself is built).
#pragma once
#include "PlaceholderScene.h"

class EndrollScene : public PlaceholderScene {
  public:
    EndrollScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
};
