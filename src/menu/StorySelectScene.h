// The choice of story pages (a placeholder until the scene itself is built).
#pragma once
#include "PlaceholderScene.h"

class StorySelectScene : public PlaceholderScene {
  public:
    StorySelectScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
};
