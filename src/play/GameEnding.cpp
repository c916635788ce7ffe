/*
 * Once started, covers the screen in deepening black and returns false at alpha 256.
 */
#include "play/GameEnding.h"

#include "kit/draw.h"

bool GameEnding::update() {
    if (!started) return true;
    alpha += 2;
    return alpha < 256;
}

void GameEnding::draw() {
    if (!started) return;
    SetBlendRule(1, alpha);
    DrawRectShape(0, 0, 1280, 960, PackColor(0, 0, 0), 1);
    SetBlendRule(0, 0);
}
