#include "LevelSelectSceneEX.h"

LevelSelectSceneEX::LevelSelectSceneEX(ISceneChangedListener* listener, const ScenePrmBase*)
    : PlaceholderScene(listener, "LevelSelectSceneEX") {}
