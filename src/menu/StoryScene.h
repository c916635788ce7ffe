// One story text page (a placeholder until the scene itself is built).
#pragma once
#include "PlaceholderScene.h"

class StoryScene : public PlaceholderScene {
  public:
    StoryScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
};
