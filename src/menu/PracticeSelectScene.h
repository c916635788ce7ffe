// The chapter practice selection (a placeholder until the scene itself is built).
#pragma once
#include "PlaceholderScene.h"

class PracticeSelectScene : public PlaceholderScene {
  public:
    PracticeSelectScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
};
