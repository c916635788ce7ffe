#include "PhEdScene.h"

PhEdScene::PhEdScene(ISceneChangedListener* listener, const ScenePrmBase* prm)
    : BaseComicScene(listener, prm, "PhEdScene") {}
