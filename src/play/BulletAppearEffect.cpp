/*
 * Ages the flash and enlarges it with its count: scale 1.5 at 5, 3 at 20, where strength is 0.
 */
#include "play/BulletAppearEffect.h"

#include "app/Image.h"
#include "kit/draw.h"
#include "kit/image.h"

bool BulletAppearEffect::update() {
    count += 1;
    return count <= 20;
}

void BulletAppearEffect::draw() {
    SetBlendRule(2, strength(count));
    DrawImageRotatedFloat(x, y, 1.0f + count / 10.0f, 0, Image::getInstance().bulletDisappear, 1, 0);
    SetBlendRule(0, 0);
}
