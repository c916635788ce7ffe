/*
 * Draws one menu line, dimmed while unselected, and puts the tint back to white so that later
 * drawing is not dimmed.
 */
#include "play/ItemFont.h"

#include "kit/draw.h"
#include "kit/text.h"

ItemFont::ItemFont(int x, int y, const char* text, int font, int color)
    : x(x), y(y), text(text != nullptr ? text : ""), color(color), font(font) {}

void ItemFont::draw() {
    int drawX = x;
    if (selected) {
        drawX -= 5;
    } else {
        SetDrawTint(100, 100, 100);
    }
    DrawTextWithFont(drawX, y, text.c_str(), (unsigned int)color, font, 0, 0);
    SetDrawTint(255, 255, 255);
}
