// A menu entry picture that slides in, shakes when selected, blinks when chosen and slides out.
#pragma once
#include "play/BaseEffectItem.h"

class LevelItem : public BaseEffectItem {
  public:
    LevelItem(double cx, double cy, int image, bool selected);
    bool update() override;
    void draw() override;
    void setSelected(bool selected);
    void skipFadeIn() { frame = 64; }

    // Parts of the drawn x, for the current state.
    int shakeOffset() const;
    int slideInOffset() const;
    int slideOutOffset() const;
    // Strength of the alpha blend, or -1 when the entry is drawn opaque.
    int blendStrength() const;
    bool isHiddenThisFrame() const;  // the blink after a choice

    int decideFrames = 0;
    int fadeOutFrames = 0;
};
