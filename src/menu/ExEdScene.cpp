#include "ExEdScene.h"

ExEdScene::ExEdScene(ISceneChangedListener* listener, const ScenePrmBase* prm)
    : BaseComicScene(listener, prm, "ExEdScene") {}
