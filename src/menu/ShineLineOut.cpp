/*
 * Shoots a line from its start point in a random direction; the head runs first, and from frame 30
 * random draws stop it and release the tail.
 */
#include "menu/ShineLineOut.h"

#include <cmath>

#include "kit/random.h"

ShineLineOut::ShineLineOut(float x, float y) {
    tailX = headX = x;
    tailY = headY = y;
    angle = (float)RandomUpTo(100000) * 2.0f * 3.14159265f / 100000.0f;
    speed = (float)RandomUpTo(250) / 100.0f + 3.5f;
    alpha = 50 + RandomUpTo(155);
    headMoving = true;
}

bool ShineLineOut::update() {
    frame++;
    if (headMoving) {
        headX += std::cos(angle) * speed;
        headY += std::sin(angle) * speed;
    }
    if (frame >= 30) {
        if (RandomUpTo(5) == 0) headMoving = false;
        if (RandomUpTo(5) == 0) tailMoving = true;
        float dx = headX - tailX, dy = headY - tailY;
        // Both ends move by equal steps along one angle, so the tail lands on the stopped head
        // instead of jumping over it; the small margin absorbs rounding.
        if (dx * dx + dy * dy < 2.0f) return false;
    }
    if (tailMoving) {
        tailX += std::cos(angle) * speed;
        tailY += std::sin(angle) * speed;
    }
    return true;
}
