/*
 * Eases a picture towards targetX and draws it on a ring seven pages wide, so that turning past
 * the last page runs straight into the first.
 */
#include "menu/SpellPracticeIcon.h"

#include <cmath>

#include "kit/image.h"

SpellPracticeIcon::SpellPracticeIcon(double cx, double cy, int image)
    : BaseEffectItem(cx, cy, image, true), targetX(x) {}

bool SpellPracticeIcon::update() {
    BaseEffectItem::update();
    double d = targetX - x;
    double step = d * d / 1000.0 * 0.3 + 10.0;
    if (step >= std::fabs(d)) {
        x = targetX;
    } else {
        x += d > 0 ? step : -step;
    }
    // Position and target shift together, so a glide under way keeps its remaining distance.
    if (x >= 15360.0) {
        x -= RING_WIDTH;
        targetX -= RING_WIDTH;
    } else if (x <= -15360.0) {
        x += RING_WIDTH;
        targetX += RING_WIDTH;
    }
    return true;
}

void SpellPracticeIcon::draw() {
    // A cell at 7980 on the last page also appears at -980, ready to slide in from the left of the
    // first page.
    const double offsets[3] = {-RING_WIDTH, 0.0, RING_WIDTH};
    for (double offset : offsets) {
        int drawX = (int)(x + offset);
        if (drawX >= -1280 && drawX < 1280) DrawImageAt(drawX, (int)y, image, 1);
    }
}
