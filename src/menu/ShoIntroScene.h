// The introduction of a part of the story (a placeholder until the scene itself is built).
#pragma once
#include "PlaceholderScene.h"

class ShoIntroScene : public PlaceholderScene {
  public:
    ShoIntroScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
};
