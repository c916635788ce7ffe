#include "ScenePrmBase.h"

ScenePrmBase::~ScenePrmBase() = default;
