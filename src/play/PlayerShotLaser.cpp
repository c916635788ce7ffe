#include "play/PlayerShotLaser.h"

#include "app/Image.h"
#include "app/PadButton.h"
#include "kit/draw.h"
#include "kit/image.h"
#include "kit/random.h"
#include "play/Player.h"

// Draws from the play generator every frame of dress mode, fired or not: replays depend on it.
bool PlayerShotLaser::update() {
    pieces.clear();
    int slow = player->getPressingCount(PadButton::Slow);
    float w = (float)(slow < 20 ? slow : 20);
    buildColumn(player->x - 38 + w);
    buildColumn(player->x + 38 - w);
    return true;
}

// Sparse and dim near the player, then a dense bright beam up to the top of the field.
void PlayerShotLaser::buildColumn(float cx) {
    float yy = player->y;
    while (yy > player->y - 150) {
        yy -= 24 + RandomUpTo(24);
        int alpha = 24 + RandomUpTo(24);
        int tile = RandomUpTo(4);
        pieces.push_back({tile, cx, yy, alpha});
    }
    while (yy > -90) {
        yy -= 10 + RandomUpTo(10);
        int alpha = 32 + RandomUpTo(32);
        int tile = RandomUpTo(4);
        pieces.push_back({tile, cx, yy, alpha});
    }
}

void PlayerShotLaser::draw() {
    const Image& image = Image::getInstance();
    for (const Factor& f : pieces) {
        SetBlendRule(2, f.alpha);
        DrawImageRotated((int)f.x, (int)f.y, 1, 0, image.shotLaser[f.tile], 1);
    }
    SetBlendRule(0, 0);
}
