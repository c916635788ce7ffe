#include "OpScene.h"

OpScene::OpScene(ISceneChangedListener* listener, const ScenePrmBase* prm)
    : BaseComicScene(listener, prm, "OpScene") {}
