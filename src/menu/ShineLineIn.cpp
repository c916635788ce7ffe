/*
 * Starts a line as a single point aimed at the centre; the head runs ahead, the tail follows
 * later, and update() returns false once the tail is within 10 pixels of the centre.
 */
#include "menu/ShineLineIn.h"

#include <cmath>

#include "kit/random.h"

namespace {
bool nearCenter(float x, float y) {
    float dx = x - ShineLine::CENTER_X, dy = y - ShineLine::CENTER_Y;
    return dx * dx + dy * dy < 100.0f;
}
}  // namespace

ShineLineIn::ShineLineIn(float x, float y) {
    tailX = headX = x;
    tailY = headY = y;
    angle = std::atan2(CENTER_Y - y, CENTER_X - x);
    speed = (float)RandomUpTo(250) / 100.0f + 2.5f;
    alpha = RandomUpTo(64);
}

bool ShineLineIn::update() {
    frame++;
    bool arrived = nearCenter(headX, headY);
    if (!arrived) {
        headX += std::cos(angle) * speed;
        headY += std::sin(angle) * speed;
    }
    // From frame 10 the tail starts on a random draw; the head's arrival forces it, so no line
    // stays stretched for good.
    if (frame >= 10 || arrived) {
        int draw = RandomUpTo(20);
        if (draw == 0 || arrived) tailMoving = true;
    }
    if (tailMoving) {
        if (nearCenter(tailX, tailY)) return false;
        tailX += std::cos(angle) * speed;
        tailY += std::sin(angle) * speed;
    }
    return true;
}
