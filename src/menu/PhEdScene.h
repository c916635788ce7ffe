// The comic pages of the further part's ending (a placeholder until the scene itself is built).
#pragma once
#include "BaseComicScene.h"

class PhEdScene : public BaseComicScene {
  public:
    PhEdScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
};
