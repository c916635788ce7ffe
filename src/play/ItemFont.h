// A selectable line of text of a menu; the menu sets `selected` and owns the font.
#pragma once
#include <string>

#include "app/Task.h"

class ItemFont : public Task {
  public:
    ItemFont(int x, int y, const char* text, int font, int color);
    bool update() override { return true; }
    void draw() override;  // selected: 5 pixels to the left; else dimmed

    int x, y;
    std::string text;
    int color;
    bool selected = false;
    int font;
};
