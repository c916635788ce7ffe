/*
 * Flies one spark in a straight line at constant speed and shrinks it as it dims.
 */
#include "play/BossDeathParticle.h"

#include <cmath>

#include "app/Helpers.h"
#include "app/Image.h"
#include "kit/draw.h"
#include "kit/image.h"

BossDeathParticle::BossDeathParticle(float x, float y) : x(x), y(y) {
    speed = randZeroTo(15) + 2;
    angle = randPlusMinus(3.1415927f);
    alpha = 255;
}

bool BossDeathParticle::update() {
    // Steps down from 255: 1 after update 127, then -1 after update 128, which returns false.
    alpha -= 2;
    x += std::cos(angle) * speed;
    y += std::sin(angle) * speed;
    return alpha > 0;
}

void BossDeathParticle::draw() {
    SetBlendRule(BLEND_ADD, static_cast<int>(alpha));
    DrawImageRotatedFloat(x, y, alpha / 255, 0, Image::getInstance().bossParticle, 1, 0);
    SetBlendRule(BLEND_NONE, 0);
}
