#include "ShoIntroScene.h"

ShoIntroScene::ShoIntroScene(ISceneChangedListener* listener, const ScenePrmBase*)
    : PlaceholderScene(listener, "ShoIntroScene") {}
