#include "ShoSelectScene.h"

ShoSelectScene::ShoSelectScene(ISceneChangedListener* listener, const ScenePrmBase*)
    : PlaceholderScene(listener, "ShoSelectScene") {}
