// A background of one colour with a checker of darker squares scrolling down; it moves with the shake.
#pragma once
#include "Background.h"

class PlainBackground : public Background {
  public:
    PlainBackground(int r, int g, int b) : r(r), g(g), b(b) {}
    bool update() override;
    void draw() override;

    int r, g, b;
    int frame = 0;
};
