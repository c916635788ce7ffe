/*
 * Boss patterns driven by the frame counter, built mainly from rings of bullets whose base angle
 * shifts from one ring to the next. Random base angles that must survive between frames are kept
 * in work1. Two of the bodies also walk the live bullets after firing and change them by state and
 * by distance or age, so the state given at launch decides what happens to a bullet later.
 */
#include "barrage/Chapter5BossPatternsB.h"

#include <cmath>

#include "app/BulletType.h"
#include "app/Helpers.h"
#include "app/SE.h"
#include "barrage/BarrageBoss.h"
#include "kit/random.h"
#include "play/Boss.h"
#include "play/Bullet.h"
#include "play/BulletEffectRegistable.h"
#include "play/Calculator.h"
#include "play/IPlayerInfoGettable.h"

namespace {
using K = PatternKit;
}  // namespace

// clang-format off
const Chapter5BossPatternsB::Row047 Chapter5BossPatternsB::rows047[3] = {
    {10, 16, 0.3926991f},
    {16, 16, 0.3926991f},
    {16, 23, 0.27318197f},
};
const Chapter5BossPatternsB::Row048 Chapter5BossPatternsB::rows048[3] = {
    {19, 0.33069396f, 150, 6, false},
    {28, 0.22439948f, 120, 4, false},
    {30, 0.20943952f, 120, 3, true},
};
const Chapter5BossPatternsB::Row049 Chapter5BossPatternsB::rows049[3] = {
    {12, 10, 0.62831855f, 4},
    { 9, 16, 0.3926991f,  5},
    { 8, 20, 0.31415927f, 5},
};
const Chapter5BossPatternsB::Row050 Chapter5BossPatternsB::rows050[3] = {
    {50, 35, 18, 0.34906587f},
    {36, 24, 32, 0.19634955f},
    {30, 19, 35, 0.17951958f},
};
// clang-format on

// Two short spiral bursts of bright rice bullets every 40 frames, turning opposite ways, while the boss
// wanders.
void Chapter5BossPatternsB::barrage047(BarrageBoss& b, const Row047& k) {
    int c = b.frameCount;
    if (c % 200 == 0) b.boss->moveRandom(50);
    int n = c % 40;
    for (int h = 0; h < 2; h++) {
        int w = 20 * h;
        // The row's last frame must stay below 20, or the two windows would overlap. Within either
        // window c % 20 then counts from 0, which draws a fresh base angle and restarts the turn:
        // a last frame of 16 gives 17 rings and a final offset near 0.2.
        if (n < w || n > w + k.burstLast) continue;
        int a = c % 20;
        if (a == 0) b.work1[0] = randPlusMinus(PI);
        float offset = (float)a * 0.012566371f;
        if (h == 1) offset = -offset;
        BulletPrm p = K::shot(BulletType::Kome, h == 0 ? 2 : 0, 0, 7.5f);
        p.additive = 1;
        K::turnedRing(b, p, K::bossX(b), K::bossY(b), k.ringSize, k.ringStep, b.work1[0], offset);
        K::sound(SeId::EnemyShot);
    }
}

// Dense turning rings; a bullet that comes near the player dims, slows, veers a little and mostly vanishes.
void Chapter5BossPatternsB::barrage048(BarrageBoss& b, const Row048& k) {
    int c = b.frameCount;
    if (c % 2 == 0) {
        BulletPrm p = K::shot(BulletType::Kome, 2, 0, 8);
        p.additive = 1;
        // The base angle comes straight from the counter, so successive rings, two frames apart,
        // are turned by about 0.0105 radians and no stored angle is needed.
        K::turnedRing(b, p, K::bossX(b), K::bossY(b), k.ringSize, k.ringStep, (float)c * 0.0052359877f, 0);
        K::sound(SeId::EnemyShotSmall);
    }
    if (k.aimedRing && c % 70 == 69) {
        float aim = K::aimFromBoss(b);
        K::turnedRing(b, K::shot(BulletType::Tama, 1, 3, 3), K::bossX(b), K::bossY(b), 20, 0.31415927f, aim,
                      0);
        K::sound(SeId::EnemyShot);
    }
    float r2 = k.slowRadius * k.slowRadius;
    IPlayerInfoGettable* player = Calculator::getInstance().player;
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        // Setting state to 1 below makes this happen once per bullet; otherwise a survivor would
        // face the random removal again on each frame spent near the player. The aimed ring
        // carries state 3 and passes through unchanged.
        if (p.state != 0) continue;
        float dx = p.x - player->getX(), dy = p.y - player->getY();
        // Squares are compared to avoid a root. With radius 150 the limit is 22500, and a bullet
        // at offset 90, 120 lies exactly on it and is left alone.
        if (dx * dx + dy * dy >= r2) continue;
        b.effects->registerDisappearEffect(p.x, p.y);
        p.speed = randPlusMinus(0.3f) + 1;
        p.angle = p.angle + randPlusMinus(0.008726646f);
        p.state = 1;
        p.additive = 0;
        p.color = 0;
        if (RandomUpTo(k.keepOneIn) != 0) p.alive = 0;
    }
}

// Two emitters circle the boss in opposite directions, each firing a turning ring of rice bullets.
void Chapter5BossPatternsB::barrage049(BarrageBoss& b, const Row049& k) {
    int c = b.frameCount;
    if (c % 200 == 0) b.boss->moveRandom(50);
    if (c == 0) b.work1[0] = randPlusMinus(PI);
    if (c % k.period == 0) {
        for (int e = 0; e < 2; e++) {
            float s = e == 0 ? 1.0f : -1.0f;
            // Both emitters start at the same point and part at two degrees a frame, so each takes
            // 180 frames for a circle and they meet again every 90.
            float a = s * (float)c * 0.034906585f + 1.5707964f;
            float x = K::bossX(b) + std::cos(a) * 100, y = K::bossY(b) + std::sin(a) * 100;
            K::turnedRing(b, K::shot(BulletType::Kome, 0, 0, k.speed), x, y, k.ringSize, k.ringStep,
                          b.work1[0], (float)c * 0.010471975f);
        }
        K::sound(SeId::EnemyShotSmall);
    }
}

// Rings of persistent beam-shaped bullets curling both ways; below half life the screen is cleared once and
// the rings come faster in another colour.
void Chapter5BossPatternsB::barrage050(BarrageBoss& b, const Row050& k) {
    int c = b.frameCount;
    if (c % 120 == 119) b.boss->moveRandom(50);
    // -1 means that no volley is due on this frame.
    int colour = -1;
    if (b.boss->getHpPercent() >= 50) {
        if (c % k.firstPeriod == 0) colour = 0;
    } else {
        // The flag limits the clearing to one time. It runs before the firing code, so rings
        // launched on this same frame are not marked for erasing.
        if (!b.flag) {
            for (Bullet* bullet : b.bullets) {
                b.effects->registerDisappearEffect(bullet->prm.x, bullet->prm.y);
                bullet->prm.erase = 1;
            }
            b.flag = true;
        }
        if (c % k.secondPeriod == 0) colour = 2;
    }
    if (colour >= 0) {
        float a = randPlusMinus(PI);
        float bx = K::bossX(b), by = K::bossY(b);
        for (int s = 0; s < 2; s++) {
            BulletPrm p = K::shot(BulletType::Laser, colour, s, 4);
            p.persistent = 1;
            for (int j = 0; j < k.ringSize; j++) {
                float angle = (float)j * k.ringStep + a;
                K::fire(b, p, bx, by, angle);
                K::fire(b, p, bx, by, angle);
            }
        }
        K::sound(SeId::EnemyShot);
    }
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        // States 0 and 1 leave on equal angles and part only here. Over 180 frames each turns
        // about 3.77 radians, a little more than half a circle, then flies straight; the
        // persistent mark is dropped later, past 300.
        if (p.state == 0 && p.count < 180) p.angle += 0.02094395f;
        if (p.state == 1 && p.count < 180) p.angle -= 0.02094395f;
        if (p.count > 300) p.persistent = 0;
    }
}
