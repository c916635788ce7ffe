// The comic pages of the ending (a placeholder until the scene itself is built).
#pragma once
#include "BaseComicScene.h"

class EdScene : public BaseComicScene {
  public:
    EdScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
};
