// The comic pages of the opening (a placeholder until the scene itself is built).
#pragma once
#include "BaseComicScene.h"

class OpScene : public BaseComicScene {
  public:
    OpScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
};
