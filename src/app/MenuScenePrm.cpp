/*
 * Stores the given number unchanged for the scene that receives it.
 */
#include "app/MenuScenePrm.h"

MenuScenePrm::MenuScenePrm(int value) : value(value) {}
