#include "play/EnemyMover.h"

#include <cmath>

#include "play/Enemy.h"

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kDown = kPi / 2;
constexpr float kUp = -kPi / 2;
constexpr float kLeft = kPi;
constexpr float kRight = 0;
constexpr float kDeg6 = 0.10471976f;
constexpr float kDeg12 = 0.20943952f;

// Speed steps of a tenth are taken in double precision and stored back.
void addSpeed(Enemy& e, double step) { e.speed = static_cast<float>(e.speed + step); }

// Comes down, slows to a crawl, waits, then speeds away downwards.
void moveDownStopLeave(Enemy& e) {
    int f = e.frame;
    int wait = e.record.moveWait;
    if (f == 0) {
        e.angle = kDown;
        e.speed = 3;
    }
    if (f > 60 && f < 90) addSpeed(e, -0.1);
    if (f > wait + 90 && f < wait + 120) addSpeed(e, 0.1);
}

void moveDownLeft(Enemy& e) {
    if (e.frame == 0) {
        e.angle = kPi * 3 / 4;
        e.speed = 4;
    }
}

void moveDownRight(Enemy& e) {
    if (e.frame == 0) {
        e.angle = kPi / 4;
        e.speed = 4;
    }
}

// Flies left, turns one full loop counter-clockwise in 60 frames, then goes on.
void moveLeftLoop(Enemy& e) {
    if (e.frame == 0) {
        e.angle = kLeft;
        e.speed = 6;
    }
    if (e.frame >= 75 && e.frame <= 134) e.angle -= kDeg6;
}

void moveRightLoop(Enemy& e) {
    if (e.frame == 0) {
        e.angle = kRight;
        e.speed = 6;
    }
    if (e.frame >= 75 && e.frame <= 134) e.angle += kDeg6;
}

void moveDown(Enemy& e) {
    if (e.frame == 0) {
        e.angle = kDown;
        e.speed = 3;
    }
}

// Stands until its wait is over, then rises.
void moveWaitUp(Enemy& e) {
    if (e.frame == 0) e.angle = kDown;
    if (e.frame == e.record.moveWait) {
        e.angle = kUp;
        e.speed = 2;
    }
}

void moveLeftFastLoop(Enemy& e) {
    if (e.frame == 0) {
        e.angle = kLeft;
        e.speed = 12;
    }
    if (e.frame >= 32 && e.frame <= 61) e.angle -= kDeg12;
}

void moveRightFastLoop(Enemy& e) {
    if (e.frame == 0) {
        e.angle = kRight;
        e.speed = 12;
    }
    if (e.frame >= 32 && e.frame <= 61) e.angle += kDeg12;
}

// Stands until its wait is over, then rises ever faster.
void moveWaitAccelerateUp(Enemy& e) {
    if (e.frame > e.record.moveWait) {
        e.angle = kUp;
        addSpeed(e, 0.1);
    }
}

}  // namespace

EnemyMover::EnemyMover()
    : rules{moveDownStopLeave, moveDownLeft, moveDownRight,    moveLeftLoop,      moveRightLoop,
            moveDown,          moveWaitUp,   moveLeftFastLoop, moveRightFastLoop, moveWaitAccelerateUp} {}

void EnemyMover::move(const std::shared_ptr<Enemy>& enemy, int moveType) {
    if (static_cast<unsigned>(moveType) >= rules.size()) return;
    Enemy& e = *enemy;
    rules[moveType](e);
    e.x += std::cos(e.angle) * e.speed;
    e.y += std::sin(e.angle) * e.speed;
    if (e.notYetEntered) {
        if (e.x >= 0 && e.x <= 896 && e.y >= 0 && e.y <= 960) e.notYetEntered = false;
    } else if (e.x < -(e.width / 2) || e.x > 896 + e.width / 2 || e.y < -(e.height / 2) ||
               e.y > 960 + e.height / 2) {
        e.alive = false;
    }
}
