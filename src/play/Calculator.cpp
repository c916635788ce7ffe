/*
 * Answers aiming questions from the player, boss and enemy pointers set from outside. A boss that
 * can be hit is preferred to enemies; the angle query needs both player and boss to be set.
 */
#include "play/Calculator.h"

#include <cmath>

#include "app/Helpers.h"
#include "play/Boss.h"
#include "play/Enemy.h"
#include "play/IPlayerInfoGettable.h"

// (-1, -1) means there is no target.
std::pair<float, float> Calculator::getNearestTarget(float x, float y) {
    const std::pair<float, float> none(-1.0f, -1.0f);
    bool noEnemies = enemies == nullptr || enemies->empty();
    bool bossBarrage = boss != nullptr && boss->barrage != nullptr;
    if (noEnemies && !bossBarrage) return none;
    // A survival phase: the boss cannot be hit, and nothing else is targeted meanwhile.
    if (boss != nullptr && boss->maxHp >= 99999999.0f) return none;
    // An active boss with a barrage wins even if an enemy is nearer.
    if (bossBarrage && boss->active) return {boss->x, boss->y};
    if (noEnemies) return none;
    const Enemy* best = nullptr;
    float bestDistance = 0;
    for (const auto& e : *enemies) {
        float d = getDistance(x, y, e->x, e->y);
        // Strictly less, so the earlier enemy in the list wins a tie.
        if (best == nullptr || d < bestDistance) {
            best = e.get();
            bestDistance = d;
        }
    }
    return {best->x, best->y};
}

float Calculator::getAngleToPlayer() {
    // With y growing downward, a player straight below the boss gives pi/2.
    return std::atan2(player->getY() - boss->y, player->getX() - boss->x);
}
