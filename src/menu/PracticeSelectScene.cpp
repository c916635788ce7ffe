#include "PracticeSelectScene.h"

PracticeSelectScene::PracticeSelectScene(ISceneChangedListener* listener, const ScenePrmBase*)
    : PlaceholderScene(listener, "PracticeSelectScene") {}
