// A menu item with a decide effect and a cancel effect; subclasses animate them.
#pragma once
#include "play/BaseItem.h"

class BaseEffectItem : public BaseItem {
  public:
    BaseEffectItem(double cx, double cy, int image, bool selected);
    void finalize() override;  // the entry was chosen: starts the decide effect
    bool update() override;
    void startCancelEffect();
    void setSelected(bool selected);  // also stops both effects and restarts the frame count

    int frame = 0;
    int cancelEffectFrames = 0;
    bool decideEffect = false;
    bool cancelEffect = false;
};
