/*
 * Defines the virtual destructor that lets parameter objects be deleted through their base.
 */
#include "app/ScenePrmBase.h"

ScenePrmBase::~ScenePrmBase() = default;
