#include "play/CutIn.h"

#include "app/SE.h"
#include "kit/draw.h"
#include "kit/image.h"

CutIn::CutIn(int image) : image(image) { SE::getInstance().request[SeId::Spell] = true; }

// Fades in over 32 frames, slows down at frame 40, fades out after frame 120; gone after 153 frames.
bool CutIn::update() {
    if (frame > 152) return false;
    if (frame < 32) alpha += 8;
    if (frame == 40) speed = 2;
    if (frame > 120) alpha -= 8;
    x -= speed;
    frame += 1;
    return true;
}

void CutIn::draw() {
    SetBlendRule(1, static_cast<int>(alpha));
    DrawImageAtFloat(x, y, image, 1);
    SetBlendRule(0, 0);
}
