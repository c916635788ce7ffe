#include "ContinueScene.h"

ContinueScene::ContinueScene(ISceneChangedListener* listener, const ScenePrmBase*)
    : PlaceholderScene(listener, "ContinueScene") {}
