#include "StoryPreGameScene.h"

StoryPreGameScene::StoryPreGameScene(ISceneChangedListener* listener, const ScenePrmBase*)
    : PlaceholderScene(listener, "StoryPreGameScene") {}
