#include "play/Bomb.h"

#include "app/Image.h"
#include "app/SE.h"
#include "kit/draw.h"
#include "kit/image.h"
#include "play/Player.h"

Bomb::Bomb(Player* player) : player(player) { SE::getInstance().request[SeId::Bom] = true; }

// 308 true updates when left alone, fading from frame 180; a cancel ends it 63 updates later.
bool Bomb::update() {
    wave.update();
    if (cancelCount > 0) {
        cancelCount += 1;
        if (cancelCount == 64) return false;
    }
    if (frame >= 180) alpha -= 2;
    if (frame == 308) return false;
    frame += 1;
    return true;
}

void Bomb::draw() {
    if (cancelCount > 0) {
        SetBlendRule(2, 255 - 4 * cancelCount);
    } else {
        SetBlendRule(2, (int)alpha);
    }
    // The picture is wider than the strip that acts.
    float c = frame < 60 ? 350.0f * frame / 60 : 350.0f;
    float px = player->x, py = player->y;
    wave.draw(px, py);
    DrawImageQuadFloat(px - c, py - 1000, px + c, py - 1000, px + c, py, px - c, py,
                       Image::getInstance().playerLaserMain, 1);
    SetBlendRule(0, 0);
}
