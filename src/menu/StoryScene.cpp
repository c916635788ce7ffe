#include "StoryScene.h"

StoryScene::StoryScene(ISceneChangedListener* listener, const ScenePrmBase*)
    : PlaceholderScene(listener, "StoryScene") {}
