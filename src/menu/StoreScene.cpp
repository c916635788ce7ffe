#include "StoreScene.h"

StoreScene::StoreScene(ISceneChangedListener* listener, const ScenePrmBase*)
    : PlaceholderScene(listener, "StoreScene") {}
