#include "play/BulletDisappearEffect.h"

#include "app/Helpers.h"
#include "app/Image.h"
#include "kit/draw.h"
#include "kit/image.h"

// Two draws of the play generator, x first: these effects are part of the replayed sequence.
BulletDisappearEffect::BulletDisappearEffect(float px, float py) : BulletEffect(px, py) {
    x = px + randPlusMinus(20);
    y = py + randPlusMinus(20) + 20;
}

bool BulletDisappearEffect::update() {
    count += 1;
    return count <= 20;
}

void BulletDisappearEffect::draw() {
    SetBlendRule(2, strength(count));
    DrawImageRotatedFloat(x, y, count / 10.0f, 0, Image::getInstance().bulletDisappear, 1, 0);
    SetBlendRule(0, 0);
}
