// The story page shown before a run (a placeholder until the scene itself is built).
#pragma once
#include "PlaceholderScene.h"

class StoryPreGameScene : public PlaceholderScene {
  public:
    StoryPreGameScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
};
