// The continue screen after the game ending (a placeholder until the scene itself is built).
#pragma once
#include "PlaceholderScene.h"

class ContinueScene : public PlaceholderScene {
  public:
    ContinueScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
};
