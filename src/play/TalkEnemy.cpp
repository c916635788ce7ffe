/*
 * Eases the portrait in from the right; step runs down to 0 while speaking, since a smaller x is
 * further forward here, and back to maxStep in silence.
 */
#include "play/TalkEnemy.h"

#include <algorithm>

#include "app/Helpers.h"

bool TalkEnemy::update() {
    if (!entered) {
        countEntry();
        slide = static_cast<float>(slideDistance) -
                easeOut(static_cast<float>(entryFrame) / 32.0f, static_cast<float>(slideDistance));
    }
    updateBrightness();
    step = speaking ? std::max(step - 4.0f, 0.0f) : std::min(step + 4.0f, static_cast<float>(maxStep));
    return true;
}

void TalkEnemy::draw() { drawAt(static_cast<int>(step + 360.0f + slide + static_cast<float>(dx)), 150 + dy); }
