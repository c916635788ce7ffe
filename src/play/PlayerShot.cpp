/*
 * Moves the player's shots: each kind sets its speed and picture, lets the base take the step,
 * then returns whether it is still inside its limits.
 */
#include "play/PlayerShot.h"

#include <cmath>

#include "app/GameData.h"
#include "app/Helpers.h"
#include "app/Image.h"
#include "kit/image.h"
#include "play/Calculator.h"

bool PlayerShot::update() {
    x += std::cos(angle) * speed;
    y += std::sin(angle) * speed;
    return false;
}

PlayerShotStraight::PlayerShotStraight(float x, float y, float damage) : PlayerShot(x, y, damage) {
    angle = -PI / 2;
    speed = 70;
    size = 18;
    image = Image::getInstance().playerBullet00;
}

bool PlayerShotStraight::update() {
    PlayerShot::update();
    // From y = 768 a shot is at -2 after 11 updates and at -72 on the 12th, which returns false.
    return y >= -46;
}

void PlayerShotStraight::draw() { DrawImageRotatedFloat(x, y, 1, 0, image, 1); }

PlayerShotTail::PlayerShotTail(float x, float y, float damage) : PlayerShot(x, y, damage) {
    angle = -PI / 2;
    speed = 50;
    size = 20;
    image = Image::getInstance().playerBullet01;
}

// With no target the shot keeps its course.
bool PlayerShotTail::update() {
    auto [tx, ty] = Calculator::getInstance().getNearestTarget(x, y);
    if (!(tx == -1 && ty == -1)) angle = std::atan2(ty - y, tx - x);
    PlayerShot::update();
    return -80 <= x && x <= 976 && -80 <= y && y <= 1040;
}

// The picture points up unrotated, so a course of -PI / 2 needs a turn of 0.
void PlayerShotTail::draw() { DrawImageRotatedFloat(x, y, 1, angle + PI / 2, image, 1); }

float getShotDamageFactor() {
    double power = GameData::getInstance().power;
    // Power 0 gives 19.38 * 1.17, about 22.67; power 500 gives about 28.68.
    float sum = (float)(power * 5.13 / 500 + 19.38);
    return (float)(sum * 1.17);
}
