// A sprite that shows its frames in turn, each for `interval` updates.
#pragma once
#include <vector>

#include "background/SpriteRenderer.h"

class SpriteAnimation : public SpriteRenderer {
  public:
    SpriteAnimation() = default;
    bool update() override;
    void addFrame(int handle) { frames.push_back(handle); }

    std::vector<int> frames;
    int counter = 0;
    int interval = 1;
};
