#include "ExOpScene.h"

ExOpScene::ExOpScene(ISceneChangedListener* listener, const ScenePrmBase* prm)
    : BaseComicScene(listener, prm, "ExOpScene") {}
