#include "play/DisappearEffect.h"

#include "app/Helpers.h"
#include "app/Image.h"
#include "kit/draw.h"
#include "kit/image.h"
#include "kit/random.h"

bool DisappearEffect::update() {
    count++;
    if (count < 4) {
        // Two draws from the game's generator, picture first.
        Piece piece{x, y, 0, 0, 0};
        piece.image = RandomUpTo(4);
        piece.angle = randPlusMinus(3.14159265358979f);
        pieces.push_back(piece);
    }
    for (Piece& p : pieces) p.frame++;
    size_t kept = 0;
    for (const Piece& p : pieces)
        if (p.frame <= 20) pieces[kept++] = p;
    pieces.resize(kept);
    return !pieces.empty();
}

void DisappearEffect::draw() {
    const Image& image = Image::getInstance();
    for (const Piece& p : pieces) {
        SetBlendRule(BLEND_ADD, p.frame > 10 ? 515 - 26 * p.frame : 255);
        // At the enemy's position, which the enemy script may place beyond the int range.
        DrawImageRotated(saturatingInt(p.x), saturatingInt(p.y), p.frame / 6.0f, p.angle,
                         image.enemyDisappear[p.image], 1, 0);
        SetBlendRule(BLEND_NONE, 0);
    }
}
