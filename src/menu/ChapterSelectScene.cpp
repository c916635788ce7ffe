#include "ChapterSelectScene.h"

ChapterSelectScene::ChapterSelectScene(ISceneChangedListener* listener, const ScenePrmBase*)
    : PlaceholderScene(listener, "ChapterSelectScene") {}
