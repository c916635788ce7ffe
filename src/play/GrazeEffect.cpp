#include "play/GrazeEffect.h"

#include <cmath>

#include "app/Helpers.h"
#include "app/Image.h"
#include "kit/draw.h"
#include "kit/image.h"

// The direction is drawn from the play generator, so sparks take part in replays.
GrazeEffect::GrazeEffect(float x, float y) : x(x), y(y), angle(randPlusMinus(3.1415927f)) {}

bool GrazeEffect::update() {
    speed -= 0.1f;
    alpha -= 4.25f;
    x += std::cos(angle) * speed;
    y += std::sin(angle) * speed;
    return speed > 0;
}

void GrazeEffect::draw() {
    SetBlendRule(1, (int)alpha);
    DrawImageRotated((int)x, (int)y, 1, 0, Image::getInstance().graze, 1);
    SetBlendRule(0, 0);
}
