/*
 * Draws a red frame whose four lines run across the whole screen, and eases its position and size
 * towards a target on each update. setTarget() changes only the goal; the movement happens in
 * update().
 */
#include "menu/SpellPracticeCursol.h"

#include <cmath>

#include "kit/draw.h"

namespace {
// The step grows with the square of the distance: 300 away moves 93, 50 away moves 5.5. A step
// that would reach or pass the target lands on it, which also happens beyond about 997.
void approach(double& value, double target) {
    double d = target - value;
    double step = d * d / 1000.0 + 3.0;
    if (step >= std::fabs(d)) {
        value = target;
    } else {
        value += d > 0 ? step : -step;
    }
}
}  // namespace

SpellPracticeCursol::SpellPracticeCursol(int targetX, int targetY, int targetWidth, int targetHeight)
    : BaseEffectItem(0, 0, -1, true),
      targetX(targetX),
      targetY(targetY),
      targetWidth(targetWidth),
      targetHeight(targetHeight) {
    x = 0;
    y = 0;
}

void SpellPracticeCursol::setTarget(int tx, int ty) {
    targetX = tx;
    targetY = ty;
}

bool SpellPracticeCursol::update() {
    BaseEffectItem::update();
    approach(x, targetX);
    approach(y, targetY);
    approach(width, targetWidth);
    approach(height, targetHeight);
    return true;
}

void SpellPracticeCursol::draw() {
    unsigned int red = PackColor(255, 0, 0);
    int ix = (int)x, iy = (int)y, right = (int)(x + width), bottom = (int)(y + height);
    DrawRectShape(ix - 2, 0, ix, 960, red, 1);
    DrawRectShape(right, 0, right + 2, 960, red, 1);
    DrawRectShape(0, iy - 2, 1280, iy, red, 1);
    DrawRectShape(0, bottom, 1280, bottom + 2, red, 1);
}
