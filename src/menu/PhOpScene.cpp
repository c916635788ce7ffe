#include "PhOpScene.h"

PhOpScene::PhOpScene(ISceneChangedListener* listener, const ScenePrmBase* prm)
    : BaseComicScene(listener, prm, "PhOpScene") {}
