// The comic pages of the extra part's ending (a placeholder until the scene itself is built).
#pragma once
#include "BaseComicScene.h"

class ExEdScene : public BaseComicScene {
  public:
    ExEdScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
};
