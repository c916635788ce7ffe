// The continue-or-restart choice (a placeholder until the scene itself is built).
#pragma once
#include "PlaceholderScene.h"

class ChapterSelectScene : public PlaceholderScene {
  public:
    ChapterSelectScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
};
