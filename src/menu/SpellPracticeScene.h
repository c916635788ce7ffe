// The spell-card practice selection (a placeholder until the scene itself is built).
#pragma once
#include "PlaceholderScene.h"

class SpellPracticeScene : public PlaceholderScene {
  public:
    SpellPracticeScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
};
