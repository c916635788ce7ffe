// One running screen-shake request: writes a shrinking random offset into its background each frame.
#pragma once
#include "app/Task.h"

class Background;

class ShakeTask : public Task {
  public:
    ShakeTask(Background* background, float x, float y, float z, int duration);
    bool update() override;

    Background* background;
    float amplitudeX, amplitudeY, amplitudeZ;
    int duration;
    int count = 0;
};
