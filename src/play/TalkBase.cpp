/*
 * Keeps the entry fade and speaker brightness shared by both sides' portraits; drawAt restores
 * tint and blending for whatever is drawn next.
 */
#include "play/TalkBase.h"

#include <algorithm>

#include "kit/draw.h"
#include "kit/image.h"

void TalkBase::reset() {
    entered = false;
    entryFrame = 0;
    step = 0.0f;
    brightness = 64;
}

void TalkBase::countEntry() {
    entryFrame += 1;
    // Frame 32 already fades at 255, so the switch to unblended drawing on 33 does not show.
    if (entryFrame > 32) entered = true;
}

void TalkBase::updateBrightness() {
    brightness = speaking ? std::min(brightness + 16, 255) : std::max(brightness - 16, 64);
}

void TalkBase::drawAt(int x, int y) const {
    const bool fading = !entered;
    if (fading) SetBlendRule(1, entryFrame * 255 / 32);
    SetDrawTint(brightness, brightness, brightness);
    DrawImageAt(x, y, image, 1);
    SetDrawTint(255, 255, 255);
    if (fading) SetBlendRule(0, 0);
}
