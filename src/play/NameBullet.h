// One line of text rising up the screen (the staff roll); the text is the owner's, not copied.
#pragma once
#include "app/Task.h"

class NameBullet : public Task {
  public:
    NameBullet(int font, float x, float y, const char* text, int color)
        : font(font), text(text), x(x), y(y), color(color) {}
    bool update() override {
        y -= 1;
        return y >= -60;
    }
    void draw() override;

    int font;
    const char* text;
    float x, y;
    int color;
};
