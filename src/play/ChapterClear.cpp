#include "ChapterClear.h"

#include "Boss.h"
#include "GameCounter.h"

bool ChapterClear::isBossLeadInFrame() const {
    const int* frames = boss->getAppearFrames();
    if (frames == nullptr) return false;
    int c = GameCounter::getInstance().get() + 200;
    return c == frames[0] || c == frames[1] || c == frames[2];
}
