#include "play/BossMover.h"

#include <cmath>

#include "play/Boss.h"

BossMover::BossMover(Boss* boss, float targetX, float targetY, int frames)
    : boss(boss), startX(boss->x), startY(boss->y), targetX(targetX), targetY(targetY), frames(frames) {}

bool BossMover::update() {
    if (count > frames) return false;
    // A movement of no frames arrives at once instead of dividing by zero.
    float s = frames > 0 ? std::sin((1.5707964f / frames) * count) : 1.0f;
    // The distance is truncated to whole pixels first, so the boss stops within a pixel of the target.
    boss->x = s * static_cast<int>(targetX - startX) + startX;
    boss->y = s * static_cast<int>(targetY - startY) + startY;
    count += 1;
    return true;
}
