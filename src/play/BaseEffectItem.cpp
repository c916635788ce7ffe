/*
 * Counts frames on top of the base item and raises one flag per effect; setSelected clears both
 * flags and both counters together, so a reused entry starts afresh.
 */
#include "play/BaseEffectItem.h"

BaseEffectItem::BaseEffectItem(double cx, double cy, int image, bool selected)
    : BaseItem(cx, cy, image, selected) {}

void BaseEffectItem::finalize() { decideEffect = true; }

bool BaseEffectItem::update() {
    BaseItem::update();
    frame++;
    return true;
}

void BaseEffectItem::startCancelEffect() { cancelEffect = true; }

void BaseEffectItem::setSelected(bool value) {
    BaseItem::setSelected(value);
    decideEffect = false;
    cancelEffect = false;
    frame = 0;
    cancelEffectFrames = 0;
}
