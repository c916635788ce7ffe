/*
 * Eases the portrait in from slideDistance pixels left of its place; step grows while speaking,
 * which moves it right, and shrinks to 0 in silence.
 */
#include "play/TalkLirna.h"

#include <algorithm>

#include "app/Helpers.h"

bool TalkLirna::update() {
    if (!entered) {
        countEntry();
        slide = easeOut(static_cast<float>(entryFrame) / 32.0f, static_cast<float>(slideDistance)) -
                static_cast<float>(slideDistance);
    }
    updateBrightness();
    step = speaking ? std::min(step + 4.0f, static_cast<float>(maxStep)) : std::max(step - 4.0f, 0.0f);
    return true;
}

void TalkLirna::draw() { drawAt(static_cast<int>(step - 50.0f + slide), 150); }
