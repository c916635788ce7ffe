// A flickering circle that marks a point a boss pattern fires from; it may slide out from a start point
// over its first 31 updates and then travel by speed and angle.
#pragma once
#include "app/Task.h"

class Launcher : public Task {
  public:
    // Fixed at (x, y), no slide.
    Launcher(float x, float y, int image);
    // Slides from (baseX, baseY) to (baseX + offsetX, baseY + offsetY).
    Launcher(float baseX, float baseY, float offsetX, float offsetY, int image);
    // The same slide with the firework picture and the given style.
    static Launcher* withStyle(float baseX, float baseY, float offsetX, float offsetY, int style);

    bool update() override;  // false once it left the widened field
    void draw() override;

    int style = 0;
    int image = 0;
    float x = 0, y = 0;
    float speed = 0;
    float angle = 0;
    float baseX = 0, baseY = 0;
    float offsetX = 0, offsetY = 0;
    float layerAlpha[4] = {255, 255, 255, 255};
    float layerScale[4] = {1, 1, 1, 1};
    int tag = 0;
    int count = 0;
    bool flag = false;
    int timer = 0;
};
