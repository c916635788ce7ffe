// The comic pages of the further part's opening (a placeholder until the scene itself is built).
#pragma once
#include "BaseComicScene.h"

class PhOpScene : public BaseComicScene {
  public:
    PhOpScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
};
