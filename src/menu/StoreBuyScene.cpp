#include "StoreBuyScene.h"

StoreBuyScene::StoreBuyScene(ISceneChangedListener* listener, const ScenePrmBase*)
    : PlaceholderScene(listener, "StoreBuyScene") {}
