#include "ConfigScene.h"

ConfigScene::ConfigScene(ISceneChangedListener* listener, const ScenePrmBase*)
    : PlaceholderScene(listener, "ConfigScene") {}
