/*
 * Turns held directions into one of 23 body pictures. update moves signed counters, up while a
 * direction is held and down after release; getIndex reads them to choose a lean, the return from
 * it or the standing cycle. Both picture sets load from the same name list, so an index means the
 * same pose in either, and reordering that list breaks getIndex.
 */
#include "play/PlayerBody.h"

#include <string>

#include "app/PadButton.h"
#include "kit/image.h"
#include "play/Player.h"

namespace {
const char* const bodyFiles[PlayerBody::ImageCount] = {
    "右0.5.png", "右1.0.png", "右1.5.png", "右2-1.png", "右2-2.png", "右2-3.png", "左0.5.png", "左1.0.png",
    "左1.5.png", "左2-1.png", "左2-2.png", "左2-3.png", "上1.png",   "上2-1.png", "上2-2.png", "上2-3.png",
    "下1.png",   "下2-1.png", "下2-2.png", "下2-3.png", "静止0.png", "静止1.png", "静止2.png",
};
// A fresh press shows its lean one frame later.
void countUp(int& c) { c = c < 0 ? 0 : c + 1; }
void stepDown(int& c) { c = c > 0 ? 0 : c - 1; }
}  // namespace

PlayerBody::PlayerBody(Player* player) : player(player) {
    for (int i = 0; i < ImageCount; i++) {
        normal[i] = LoadImageToHandle((std::string("dat/image/player/body/") + bodyFiles[i]).c_str(), 0);
    }
    for (int i = 0; i < ImageCount; i++) {
        dress[i] = LoadImageToHandle((std::string("dat/image/player/bodyDress/") + bodyFiles[i]).c_str(), 0);
    }
}

PlayerBody::~PlayerBody() {
    for (int h : normal) FreeImageHandle(h, 0);
    for (int h : dress) FreeImageHandle(h, 0);
}

// Only the first held direction in the order Left, Up, Right, Down counts up.
void PlayerBody::update() {
    auto held = [this](int button) { return player->getPressingCount(button) > 0; };
    // Directions later in the order than the held one are not touched: their counters stay frozen,
    // even above 0, until the chain reaches them.
    if (held(PadButton::Left)) {
        countUp(leftCount);
    } else if (held(PadButton::Up)) {
        stepDown(leftCount);
        countUp(upCount);
    } else if (held(PadButton::Right)) {
        stepDown(leftCount);
        stepDown(upCount);
        countUp(rightCount);
    } else if (held(PadButton::Down)) {
        stepDown(leftCount);
        stepDown(upCount);
        stepDown(rightCount);
        countUp(downCount);
    } else {
        stepDown(leftCount);
        stepDown(upCount);
        stepDown(rightCount);
        stepDown(downCount);
        idleCount += 1;
    }
}

int PlayerBody::getIndex() const {
    // Counts 1-4, 5-9 and 10-14 give 6, 7 and 8, then 9 to 11 cycle every 5 frames: count 20 gives
    // 9 + 4 % 3 = 10.
    if (leftCount > 0) return leftCount < 15 ? 6 + leftCount / 5 : 9 + (leftCount / 5) % 3;
    if (upCount > 0) return upCount <= 4 ? 12 : 13 + (upCount / 5) % 3;
    if (rightCount > 0) return rightCount <= 14 ? rightCount / 5 : 3 + (rightCount / 5) % 3;
    if (downCount > 0) return downCount <= 4 ? 16 : 17 + (downCount / 5) % 3;
    // Returning from a lean, then standing.
    if (leftCount >= -15 && leftCount <= -1) return 8 + (leftCount + 1) / 5;
    if (upCount >= -6 && upCount <= -1) return 12;
    // Integer division truncates towards zero, so -1 to -5 give 2, -6 to -10 give 1 and -11 to -14
    // give 0: the lean played backwards.
    if (rightCount >= -14 && rightCount <= -1) return 2 + (rightCount + 1) / 5;
    if (downCount >= -6 && downCount <= -1) return 16;
    return 20 + (idleCount / 5) % 3;
}

int PlayerBody::getImage() const { return player->dress ? dress[getIndex()] : normal[getIndex()]; }
