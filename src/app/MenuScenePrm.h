// Passed by the title menu to the practice and music-room scenes.
#pragma once
#include "app/ScenePrmBase.h"

class MenuScenePrm : public ScenePrmBase {
  public:
    explicit MenuScenePrm(int value = -1);

    int value;
};
