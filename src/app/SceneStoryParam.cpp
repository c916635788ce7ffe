/*
 * Builds the parameter object with the default values from its header.
 */
#include "app/SceneStoryParam.h"

SceneStoryParam::SceneStoryParam() = default;
