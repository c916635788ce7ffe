#include "Pause.h"

#include "IResetChapterListener.h"
#include "Pad.h"
#include "kit/draw.h"
#include "kit/text.h"

bool Pause::update(ChapterData*) {
    if (!open) return true;
    openFrames += 1;
    if (openFrames > 1 && Pad::getInstance().getPressingCount(PadButton::Shot) == 1) {
        open = false;
        afterDeath = false;
        resetListener->resetChapter();
    }
    return true;
}

void Pause::openAfterDeath() {
    open = true;
    afterDeath = true;
    openFrames = 0;
}

void Pause::draw() {
    if (!open) return;
    SetBlendRule(1, 128);
    DrawRectShape(0, 0, 1280, 960, PackColor(0, 0, 0), 1);
    SetBlendRule(0, 0);
    DrawFormattedTextDefault(180, 600, PackColor(255, 255, 255), "continue: shot");
}
