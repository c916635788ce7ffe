#include "SpellPracticeScene.h"

SpellPracticeScene::SpellPracticeScene(ISceneChangedListener* listener, const ScenePrmBase*)
    : PlaceholderScene(listener, "SpellPracticeScene") {}
