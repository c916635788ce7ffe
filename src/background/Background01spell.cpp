/*
 * Scrolls a stack of pictures upwards without end. update moves the strips, and draw adds the
 * shake on top without storing it in them.
 */
#include "background/Background01spell.h"

#include "kit/draw.h"
#include "kit/image.h"

Background01spell::Background01spell() {
    images[0] = LoadImageToHandle("dat/image/background/01spell/00.png", 0);
    images[1] = LoadImageToHandle("dat/image/background/01spell/01.png", 0);
    for (int i = 0; i < STRIP_COUNT; i++) {
        strips[i] = {0.0f, static_cast<float>(STRIP_HEIGHT * i), images[i % 2]};
    }
}

Background01spell::~Background01spell() {
    FreeImageHandle(images[0]);
    FreeImageHandle(images[1]);
}

bool Background01spell::update() {
    Background::update();
    for (Strip& s : strips) {
        s.y -= 2.0f;
        // Adding the whole chain keeps the spacing of 879: a strip at -880 goes to 2636, right
        // below the one at 1757.
        if (s.y < -static_cast<float>(STRIP_HEIGHT)) s.y += static_cast<float>(CHAIN_LENGTH);
    }
    return true;
}

// The shake moves the picture right and down in whole pixels; its z part is not used here.
void Background01spell::draw() {
    SetClipRect(0, 0, 896, 960);
    for (const Strip& s : strips) DrawImageAtFloat(s.x + shakeX, s.y + shakeY, s.image, 0);
    // Widens the clip again so that later drawing outside the play field is not cut off.
    SetClipRect(0, 0, 1280, 960);
}
