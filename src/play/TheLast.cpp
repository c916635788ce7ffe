#include "play/TheLast.h"

#include "app/Image.h"
#include "app/SE.h"
#include "kit/draw.h"
#include "kit/image.h"

// Fades in over 32 frames, flashes back to full at frame 122 and fades out; the last frame is 206.
bool TheLast::update() {
    frame += 1;
    for (Picture& p : pictures) p.x += p.vx;
    if (frame < 32) {
        alpha += 8;
    } else {
        alpha -= 2;
    }
    auto& se = SE::getInstance();
    if (frame == 32) se.request[SeId::TheLast] = true;
    if (frame == 122) {
        alpha = 255;
        se.request[SeId::TheLast] = true;
    }
    if (frame > 90) alpha -= 1;
    return alpha >= 0;
}

void TheLast::draw() {
    int image = Image::getInstance().theLast;
    SetBlendRule(1, alpha);
    for (const Picture& p : pictures) DrawImageAt(static_cast<int>(p.x), static_cast<int>(p.y), image, 1);
    SetBlendRule(0, 0);
}
