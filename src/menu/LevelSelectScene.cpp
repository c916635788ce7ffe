#include "LevelSelectScene.h"

LevelSelectScene::LevelSelectScene(ISceneChangedListener* listener, const ScenePrmBase*)
    : PlaceholderScene(listener, "LevelSelectScene") {}
