// The comic pages of the extra part's opening (a placeholder until the scene itself is built).
#pragma once
#include "BaseComicScene.h"

class ExOpScene : public BaseComicScene {
  public:
    ExOpScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
};
