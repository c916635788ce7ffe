/*
 * Fills the play area with a flat colour and draws a moving grid of darker squares over it,
 * clipped to that area.
 */
#include "PlainBackground.h"

#include "kit/draw.h"

bool PlainBackground::update() {
    Background::update();
    frame += 1;
    return true;
}

void PlainBackground::draw() {
    // There is no depth here, so half of the z shake becomes a diagonal shift.
    int sx = static_cast<int>(shakeX) - static_cast<int>(shakeZ) / 2;
    int sy = static_cast<int>(shakeY) - static_cast<int>(shakeZ) / 2;
    SetClipRect(0, 0, 896, 960);
    DrawRectShape(0, 0, 896, 960, PackColor(r, g, b), 1);
    unsigned int dark = PackColor(r * 3 / 4, g * 3 / 4, b * 3 / 4);
    int scroll = frame % 128;
    for (int row = -2; row < 9; row++) {
        // Seven columns of 128 fill the 896 width; columns -1 and 7 cover the edges when the shake
        // shifts the grid.
        for (int col = -1; col < 8; col++) {
            if (((row + col) & 1) != 0) continue;
            int px = col * 128 + sx;
            int py = row * 128 + scroll + sy;
            DrawRectShape(px, py, px + 128, py + 128, dark, 1);
        }
    }
    SetClipRect(0, 0, 1280, 960);
}
