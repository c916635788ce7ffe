// The extra chapter: sprites and models in five tiles scrolling at 8 units a frame, the camera on a
// slow looping path with swaying angles, the play field painted in the fog colour first.
#pragma once
#include "background/ModelTileBackground.h"

class BackgroundEX : public ModelTileBackground {
  public:
    using MapModelTask = StageTile;
    BackgroundEX();
    bool update() override;
    void draw() override;

    Vec3f basePosition{0.0f, 0.0f, 0.0f};
    Vec3f baseViewCenter{0.0f, 0.0f, 0.0f};
    float baseAngleV = 0.0f, baseAngleH = 0.0f, baseAngleT = 0.0f;
    int counter = 0;
};
