/*
 * Boss patterns that launch bullets from the frame counter and the boss's remaining life, then
 * reshape them in flight. The state set at launch selects the later timetable, and the bullet's
 * own count says where it is in it: barriers wait, change type and speed up, while aimed waves
 * repeat a cycle of speeding up and braking. One body calls another to layer its rings, so the two
 * share the same stored base angle. The last body also keeps lasers in the boss's list and sets
 * the phase's time limit itself.
 */
#include "barrage/Chapter5BossPatternsC.h"

#include <cmath>
#include <vector>

#include "app/BulletType.h"
#include "app/Helpers.h"
#include "app/SE.h"
#include "barrage/BarrageBoss.h"
#include "play/Boss.h"
#include "play/Bullet.h"
#include "play/BulletEffectRegistable.h"
#include "play/Calculator.h"
#include "play/IPlayerInfoGettable.h"
#include "play/Laser.h"

namespace {
using K = PatternKit;

// The still barriers of one volley of slot 52, each pointing at the centre of its circle.
void circles052(BarrageBoss& b, const Chapter5BossPatternsC::Circles052& k, int colour) {
    // Only a volley placed on frame 0 gets state 0. Later ones get state 1, which makes them
    // change sooner in barrage052.
    BulletPrm p = K::shot(BulletType::Barrier, colour, b.frameCount == 0 ? 0 : 1, 0);
    p.persistent = 1;
    p.additive = 1;
    IPlayerInfoGettable* player = Calculator::getInstance().player;
    auto place = [&](float x, float y, float u) {
        // The bullet sits at angle u from its centre, so adding pi turns it to face back towards
        // that centre.
        K::fire(b, p, x, y, u + 3.1415927f);
        b.effects->registerBulletEffect(x, y, 0);
        K::sound(SeId::EnemyShot);
    };
    float r = randPlusMinus(PI);
    for (int c = 0; c < k.inner; c++) {
        float u = (float)c * k.innerStep + r;
        place(std::cos(u) * 150 + player->getX(), std::sin(u) * 150 + player->getY(), u);
    }
    for (int g = 0; g < k.outer; g++) {
        // Each outer circle draws its own rotation, while the outer centres share r with the inner
        // circle. Its bullets lie 30 units from a centre 300 units from the player, and so close
        // in on that centre, not on the player.
        float r2 = randPlusMinus(PI);
        float h = (float)g * k.outerStep + r;
        float ox = std::cos(h) * 300, oy = std::sin(h) * 300;
        for (int l = 0; l < k.perOuter; l++) {
            float u = (float)l * k.perOuterStep + r2;
            place(std::cos(u) * 30 + player->getX() + ox, std::sin(u) * 30 + player->getY() + oy, u);
        }
    }
}
}  // namespace

// clang-format off
const Chapter5BossPatternsC::EmitterRow Chapter5BossPatternsC::rows051[3] = {
    {12, 10, 0.62831855f, 5.3f, 4.0f},
    { 8, 21, 0.2991993f,  6.0f, 4.5f},
    { 7, 22, 0.28559935f, 6.2f, 4.5f},
};
// Each step is a full circle divided by the count before it. The total is inner + outer *
// perOuter: the middle row's first volley has 8 + 5 * 8 = 48 barriers.
const Chapter5BossPatternsC::Row052 Chapter5BossPatternsC::rows052[3] = {
    {320, {3, 2.0943952f,  3, 2.0943952f, 3, 2.0943952f},
     280, {4, 1.5707964f,  4, 1.5707964f, 4, 1.5707964f}},
    {280, {8, 0.7853982f,  5, 1.2566371f, 8, 0.7853982f},
     240, {9, 0.69813174f, 6, 1.0471976f, 8, 0.7853982f}},
    {230, {9, 0.69813174f, 7, 0.8975979f, 9, 0.69813174f},
     200, {9, 0.69813174f, 6, 1.0471976f, 9, 0.69813174f}},
};
const Chapter5BossPatternsC::EmitterRow Chapter5BossPatternsC::rows053[3] = {
    {12, 10, 0.62831855f, 5.3f, 4.0f},
    { 8, 21, 0.2991993f,  6.0f, 4.5f},
    { 8, 21, 0.2991993f,  6.7f, 5.2f},
};
const Chapter5BossPatternsC::Row054 Chapter5BossPatternsC::rows054[3] = {
    {2, 60, 440, { 99, 422, 745}, {20, 27, 27, 35}, 4, 4, false, 1.5707964f},
    {3, 55, 290, {149, 447, 745}, { 5, 13, 19, 25}, 6, 5, true,  1.0471976f},
    {3, 55, 240, {149, 447, 745}, { 3, 11, 16, 23}, 6, 5, true,  1.0471976f},
};
// clang-format on

// Two emitters circle the boss in opposite directions, each firing rings that turn with it; the first
// emitter's ring is faster and of another colour.
void Chapter5BossPatternsC::barrage051(BarrageBoss& b, const EmitterRow& k) {
    int c = b.frameCount;
    if (c % 200 == 0) b.boss->moveRandom(50);
    if (c == 0) b.work1[0] = randPlusMinus(PI);
    if (c % k.period == 0) {
        for (int e = 0; e < 2; e++) {
            float s = e == 0 ? 1.0f : -1.0f;
            float a = (float)c * 0.034906585f * s + 1.5707964f;
            float x = K::bossX(b) + std::cos(a) * 100, y = K::bossY(b) + std::sin(a) * 100;
            // The sign makes each ring turn the same way as its emitter. The base angle was drawn
            // once on frame 0 and is common to both.
            float offset = (float)c * 0.015707964f * s;
            BulletPrm p = K::shot(BulletType::Kome, e == 0 ? 2 : 0, 0, e == 0 ? k.firstSpeed : k.secondSpeed);
            K::turnedRing(b, p, x, y, k.ringSize, k.ringStep, b.work1[0], offset);
            K::sound(SeId::EnemyShotSmall);
        }
    }
}

// Still barriers placed around the player, turning into big balls that close in; below half life the
// screen is cleared once and a larger set follows at a steadier rhythm.
void Chapter5BossPatternsC::barrage052(BarrageBoss& b, const Row052& k) {
    int c = b.frameCount;
    if (b.boss->getHpPercent() > 50) {
        if (c % k.firstPeriod == 0) circles052(b, k.first, 0);
    } else {
        if (!b.flag) {
            b.flag = true;
            for (Bullet* bullet : b.bullets) {
                b.effects->registerDisappearEffect(bullet->prm.x, bullet->prm.y);
                bullet->prm.erase = 1;
            }
        }
        // This counter advances only at half life or less, so the rhythm does not depend on when
        // that point was reached. Counting from 0 with a period of 280, volleys come at 60, 340
        // and 620, which leaves a pause after the clearing.
        if (b.volleyCount % k.secondPeriod == 60) circles052(b, k.second, 2);
        b.volleyCount += 1;
    }
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        // The opening volley changes type and starts moving together at 80. Later volleys change
        // at 40 but stand still until 60, giving 20 frames as motionless balls.
        int change = p.state == 0 ? 80 : 40;
        int speedFrom = p.state == 0 ? 80 : 60;
        if (p.state != 0 && p.state != 1) continue;
        if (p.count == change) {
            p.type = BulletType::Odama;
            p.hitRadius = 24;
            b.effects->registerBulletEffect(p.x, p.y, 0);
        }
        // One hundred steps of 0.02 bring a still bullet to a speed of 2, which it then keeps.
        if (p.count >= speedFrom && p.count < speedFrom + 100) K::addDouble(p.speed, 0.02);
        if (p.count == 500) p.persistent = 0;
    }
}

// The rings of slot 51, plus on every other frame two big balls fired straight at the player from either
// side of the boss.
void Chapter5BossPatternsC::barrage053(BarrageBoss& b, const EmitterRow& k) {
    int c = b.frameCount;
    if (c % 2 == 0) {
        float aim = K::aimFromBoss(b);
        // A right angle to the aim, used to shift the balls 6 * 24 = 144 units to either side.
        // Both keep the boss's own aim, so they fly in parallel lanes on both sides of the line to
        // the player.
        float s = aim - 1.5707964f;
        for (int side = 0; side < 2; side++) {
            float sign = side == 0 ? 1.0f : -1.0f;
            BulletPrm p = K::shot(BulletType::Odama, 0, 0, 8);
            p.additive = 1;
            K::fire(b, p, K::bossX(b) - 6 * std::cos(s) * 24 * sign,
                    K::bossY(b) - 6 * std::sin(s) * 24 * sign, aim);
        }
    }
    // barrage051 keeps its base angle in work1[0] and draws it on frame 0, so this body must leave
    // that slot alone.
    barrage051(b, k);
}

// Limits are exclusive: a life of exactly 5 already takes the second entry. The result is used as
// a divisor, so no entry may be 0.
int Chapter5BossPatternsC::starInterval(const Row054& k, float hp) {
    if (hp < 5) return k.starInterval[0];
    if (hp < 20) return k.starInterval[1];
    if (hp < 30) return k.starInterval[2];
    return k.starInterval[3];
}

// Its own time limit: waves of aimed bullets that surge, stop, re-aim and surge again; crosses of short
// lasers drifting down while the boss is healthy (they pile up: none is removed before the star stage);
// star volleys quickening as its life falls; a turning spiral of stars in the last 900 frames.
void Chapter5BossPatternsC::barrage054(BarrageBoss& b, const Row054& k) {
    int c = b.frameCount;
    if (c == 0) {
        b.boss->time.set(TIME_LIMIT_054);
        b.boss->timeLimit = TIME_LIMIT_054;
    }
    float bx = K::bossX(b), by = K::bossY(b);
    int wave = -1;
    if (c >= 0 && c < 60) wave = 0;
    if (c >= 700 && c < 790) wave = 1;
    if (k.waves >= 3 && c >= 1400 && c < 1520) wave = 2;
    // One bullet leaves on each frame of a wave, 60, 90 or 120 in all, with speed 0. The wave
    // number is also its state, which picks its timetable in the last loop.
    if (wave >= 0) {
        static const int types[3] = {BulletType::Kome, BulletType::Umaibo, BulletType::SparkBig};
        static const int colours[3] = {0, 2, 4};
        BulletPrm p = K::shot(types[wave], colours[wave], wave, 0);
        p.persistent = 1;
        p.additive = 1;
        K::fire(b, p, bx, by, Calculator::getInstance().getAngleToPlayer());
        if (c % 3 == 0) K::sound(SeId::EnemyShot);
    }
    float hp = b.boss->getHpPercent();
    std::vector<Laser*>& lasers = b.boss->getLaserList();
    if (hp > k.laserAbove) {
        if (c % k.laserPeriod == 0) {
            for (float x : k.columns) {
                for (int a = 0; a < 4; a++) {
                    auto* l = new Laser();
                    l->kind = 0;
                    l->batch = 0;
                    l->count = 0;
                    l->halfWidth = 15;
                    l->length = 150;
                    l->hitScale = 0.85f;
                    l->angle = (float)a * HALF_PI;
                    l->x = x;
                    l->y = -150;
                    b.boss->addLaser(l);
                }
            }
        }
        for (Laser* l : lasers) {
            if (l->batch != 0) continue;
            // The four arms of a cross share position, fall and turn, so it stays rigid. It drops
            // about 300 units in its first 100 counts, then slows to a third of that speed while
            // turning half a degree a frame.
            l->y += l->count < 100 ? 3.0f : 1.0f;
            l->angle += 0.008726646f;
        }
    } else {
        for (Laser* l : lasers) {
            if (l->batch != 0) continue;
            l->alive = false;
            b.effects->registerDisappearEffect(l->x, l->y);
        }
        if (c % starInterval(k, hp) == 0) {
            float r = k.randomBase ? randPlusMinus(PI) : 0;
            for (int d = 0; d < k.directions; d++) {
                float angle = k.randomBase ? r + (float)d * k.directionStep
                                           : (float)c * 0.015067591f + (float)d * k.directionStep;
                for (int s = 0; s < k.speeds; s++) {
                    // State 10 keeps the stars out of the last loop, which handles only 0 to 2.
                    // Speeds start at 2 and rise by 1, so each direction sends out a line of stars
                    // that stretches as it flies.
                    BulletPrm p = K::shot(BulletType::Star, s, 10, (float)(s + 2));
                    p.additive = 1;
                    K::fire(b, p, bx, by, angle);
                }
            }
            K::sound(SeId::EnemyShot);
        }
    }
    // Stands outside the life test, so the spiral runs alongside either the lasers or the star
    // volleys.
    if (b.boss->time.get() < 900 && c % 3 == 0) {
        for (int d = 0; d < 6; d++) {
            float angle = (float)c * 0.015067591f + (float)d * 1.0471976f;
            for (int s = 0; s < 5; s++) {
                BulletPrm p = K::shot(BulletType::Star, s, 10, (float)(s + 2));
                p.additive = 1;
                K::fire(b, p, bx, by, angle);
            }
        }
        K::sound(SeId::EnemyShot);
    }
    // Indexed by state. Speeding up and braking take equally many steps, so a full cycle returns
    // the speed to where it began: for state 0, frames 0 to 39 add 4.0, 40 to 59 coast and 60 to
    // 99 take 4.0 away. Changing one table alone would leave a speed that grows or turns negative
    // with each cycle.
    static const int cycles[3] = {100, 130, 160};
    static const int coastEnd[3] = {39, 59, 59};
    static const int brakeFrom[3] = {60, 70, 100};
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        // Also guards the table lookups, since the stars' state of 10 would read past their three
        // entries.
        if (p.state < 0 || p.state > 2) continue;
        int m = p.count % cycles[p.state];
        if (m == 0) {
            p.angle = K::aimFrom(p.x, p.y);
            K::addDouble(p.speed, 0.1);
        } else if (m <= coastEnd[p.state]) {
            K::addDouble(p.speed, 0.1);
        } else if (m >= brakeFrom[p.state]) {
            K::addDouble(p.speed, -0.1);
        }
    }
}
