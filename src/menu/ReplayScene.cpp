#include "ReplayScene.h"

ReplayScene::ReplayScene(ISceneChangedListener* listener, const ScenePrmBase*)
    : PlaceholderScene(listener, "ReplayScene") {}
