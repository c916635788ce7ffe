#include "SceneStoryParam.h"

SceneStoryParam::SceneStoryParam() = default;
