#include "StorySelectScene.h"

StorySelectScene::StorySelectScene(ISceneChangedListener* listener, const ScenePrmBase*)
    : PlaceholderScene(listener, "StorySelectScene") {}
