/*
 * Counts frames down at 60 to the second and holds at zero; draw() shows whole seconds through
 * shownSeconds().
 */
#include "play/Time.h"

#include "app/SE.h"
#include "kit/image.h"

Time::Time() { LoadImageTiles("dat/image/number/number.png", 10, 10, 1, 32, 36, digits); }

Time::~Time() {
    for (int d : digits) FreeImageHandle(d);
}

bool Time::update() {
    frames -= 1;
    if (frames < 0) frames = 0;
    if (frames <= 420 && frames % 60 == 0) SE::getInstance().request[SeId::Time] = true;
    return false;
}

int Time::shownSeconds() const {
    // 5940 is 99 * 60, so longer counts still show 99.
    int v = frames < 5940 ? frames : 5940;
    return v / 60;
}

void Time::draw() {
    int s = shownSeconds();
    DrawImageAt(768, 6, digits[(s / 10) % 10], 1);
    DrawImageAt(800, 6, digits[s % 10], 1);
}
