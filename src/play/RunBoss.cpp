/*
 * Takes an eased part off the starting position each frame, so the boss heads for (0, -300).
 */
#include "play/RunBoss.h"

#include "app/Helpers.h"
#include "play/Boss.h"

RunBoss::RunBoss(Boss* boss) : boss(boss), startX(boss->x), startY(boss->y) {}

bool RunBoss::update() {
    count += 1;
    float t = count / 180.0f;
    boss->x = startX - easeIn(t, startX);
    boss->y = startY - easeIn(t, startY + 300);
    return count != 180;
}
