// The red cross-hair that frames the chosen cell of the spell-card practice table; it shrinks from the
// screen border onto its first cell and glides between cells.
#pragma once
#include "play/BaseEffectItem.h"

class SpellPracticeCursol : public BaseEffectItem {
  public:
    SpellPracticeCursol(int targetX, int targetY, int targetWidth, int targetHeight);
    bool update() override;
    void draw() override;
    void setTarget(int x, int y);

    double width = 1280.0, height = 960.0;
    double targetX, targetY;
    int targetWidth, targetHeight;
};
