#include "EdScene.h"

EdScene::EdScene(ISceneChangedListener* listener, const ScenePrmBase* prm)
    : BaseComicScene(listener, prm, "EdScene") {}
