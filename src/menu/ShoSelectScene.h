// The choice of the part of the story to play (a placeholder until the scene itself is built).
#pragma once
#include "PlaceholderScene.h"

class ShoSelectScene : public PlaceholderScene {
  public:
    ShoSelectScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
};
