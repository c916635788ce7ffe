/*
 * Animates a menu entry from frame counters: update advances them, the small const methods turn
 * them into offsets and a blend strength, and draw puts these together. After a choice or a cancel
 * 16 frames pass first, then fadeOutFrames drives both the slide and the fade.
 */
#include "play/LevelItem.h"

#include "app/Helpers.h"
#include "kit/draw.h"
#include "kit/image.h"

namespace {
// Each offset lasts two frames, so the swing dies out over 16 frames.
const int SHAKE_OFFSETS[8] = {-4, 4, -3, 3, -2, 2, -1, 1};
}

LevelItem::LevelItem(double cx, double cy, int image, bool selected)
    : BaseEffectItem(cx, cy, image, selected) {}

bool LevelItem::update() {
    BaseEffectItem::update();
    if (decideEffect) {
        decideFrames++;
        if (decideFrames > 16) fadeOutFrames++;
    }
    if (cancelEffect) {
        cancelEffectFrames++;
        if (cancelEffectFrames > 16) fadeOutFrames++;
    }
    return true;
}

void LevelItem::setSelected(bool value) {
    BaseEffectItem::setSelected(value);
    decideFrames = 0;
    fadeOutFrames = 0;
}

// An idle entry (-1) reads the first cell, as integer division rounds -1 / 2 to 0.
int LevelItem::shakeOffset() const { return selectFrames < 16 ? SHAKE_OFFSETS[selectFrames / 2] : 0; }

int LevelItem::slideInOffset() const {
    return frame < 64 ? (int)(50 - easeOut((float)frame / 60.0f, 50)) : 0;
}

int LevelItem::slideOutOffset() const {
    int slide = (int)(easeDown((float)fadeOutFrames / 16.0f, 50) - 50);
    // Cancelled entries leave to the opposite side.
    return cancelEffect ? -slide : slide;
}

int LevelItem::blendStrength() const {
    // Fading out comes before fading in, and is cut to 0 from the sixteenth frame on, where 255 -
    // 256 would be negative.
    if (fadeOutFrames > 0) return 255 - 16 * fadeOutFrames > 0 ? 255 - 16 * fadeOutFrames : 0;
    if (frame < 64) return 4 * frame;
    return -1;
}

// Hides the entry for two frames out of four: decideFrames 2 and 3, 6 and 7 and so on.
bool LevelItem::isHiddenThisFrame() const { return selected && decideEffect && (decideFrames / 2) % 2 == 1; }

void LevelItem::draw() {
    if (isHiddenThisFrame()) return;
    int drawX = (int)(shakeOffset() + x + slideInOffset() + slideOutOffset());
    if (!selected) SetDrawTint(64, 64, 64);
    int strength = blendStrength();
    if (strength >= 0) SetBlendRule(1, strength);
    DrawImageAt(drawX, (int)y, image, 1);
    SetBlendRule(0, 0);
    SetDrawTint(255, 255, 255);
}
