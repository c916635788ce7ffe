/*
 * Drives four boss attacks by spawning bullets on chosen frames of the boss counter and then
 * steering those already in flight. The bodies keep nothing of their own between calls: what must
 * last sits in each bullet's state, count and work slots, and for the last attack also in the
 * boss's laser list. A bullet's state says which role it plays, so a new kind of bullet needs a
 * number the steering loops don't already act on. Steering goes by the bullet's own age, which
 * lets waves overlap. Many steps test for one exact frame or age, so a skipped frame would lose
 * them.
 */
#include "barrage/Chapter3BossPatternsA.h"

#include <cmath>

#include "app/BulletType.h"
#include "app/Helpers.h"
#include "app/SE.h"
#include "barrage/BarrageBoss.h"
#include "play/Boss.h"
#include "play/Bullet.h"
#include "play/Calculator.h"
#include "play/IPlayerInfoGettable.h"
#include "play/Laser.h"

namespace {
using K = PatternKit;

// Direction from (x, y) to (tx, ty), taken like the kit's aim.
float towards(float x, float y, float tx, float ty) {
    // Y grows downwards, so HALF_PI points down the field. If the two points coincide, atan2(0, 0)
    // gives 0 and the bullet heads right.
    return (float)std::atan2((double)(ty - y), (double)(tx - x));
}

}  // namespace

// clang-format off
const Chapter3BossPatternsA::Row015 Chapter3BossPatternsA::rows015[3] = {
    {30, 100,  7},
    {60, 180, 10},
    {60, 190, 12},
};
// Hard fires three rings per 90-frame cycle, at 69, 79 and 89. Entries of ringFrames must stay
// below ringPeriod, and streamPhase below streamPeriod, because they are compared with remainders.
const Chapter3BossPatternsA::Row016 Chapter3BossPatternsA::rows016[3] = {
    { 0, false, 9, 0, 0, 150, FrameSet(120),         15, BulletType::Tama,  2,  8},
    {50, true,  3, 0, 1, 120, FrameSet(119),         20, BulletType::Tama,  2,  9},
    {80, true,  2, 1, 2,  90, FrameSet(69, 79, 89),  20, BulletType::Odama, 0, 11},
};
// The last two columns set the closing speed: Easy adds 0.1 on ages 60 to 99, 40 steps for 4; the
// others add 0.2 on ages 60 to 89, 30 steps for 6.
const Chapter3BossPatternsA::Row017 Chapter3BossPatternsA::rows017[3] = {
    {150, 140, 12, 20,  90,   0, 99, 0.1f},
    { 80,  70, 20, 20, 140,   0, 89, 0.2f},
    { 40,   0, 20, 40, 150, 120, 89, 0.2f},
};
// The splits multiply: an Easy wave ends as 20 x 3 x 3 = 180 small talismans, a Normal or Hard one
// as 30 x 5 x 3 = 450.
const Chapter3BossPatternsA::Row018 Chapter3BossPatternsA::rows018[3] = {
    {20,   0, 3, 15, 0.1f,   6},
    {30, 150, 5, 10, 0.1f,   8},
    {30, 100, 5, 10, 0.01f, 12},
};
// clang-format on

// Ten talisman rings stacked on the boss that burst apart into rings sliding off in ten directions, with
// aimed orb rings between them.
void Chapter3BossPatternsA::barrage015(BarrageBoss& b, const Row015& k) {
    int c = b.frameCount;
    if (c % 200 == 30) b.boss->moveRandom(50);
    if (c % 200 == 0) {
        float bx = K::bossX(b), by = K::bossY(b);
        // All ten layers share centre, radius and offset, so they lie exactly on top of each other
        // until age 60. Only state, 0 to 9, tells them apart.
        for (int j = 0; j < 10; j++) {
            BulletPrm p = K::shot(BulletType::Ofuda, 0, j, 0);
            // The centre is stored because the boss is sent elsewhere at frame 30 of the cycle,
            // before the layers are aimed at age 60.
            p.work[1] = bx;
            p.work[2] = by;
            p.persistent = 1;
            K::ringAround(b, p, bx, by, k.ringRadius, k.ringBullets, 0);
        }
        K::sound(SeId::EnemyShot);
    }
    // 15 does not divide 200, so the volley frames drift between cycles: 120 to 195 gives six
    // volleys, then 330 to 390 gives five.
    if (c % 200 >= 120 && c % 15 == 0) {
        K::ring(b, K::shot(BulletType::Odama, 2, 10, k.orbSpeed), K::bossX(b), K::bossY(b), 10,
                K::aimFromBoss(b));
        K::sound(SeId::EnemyShot);
    }
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        // The orbs carry state 10 and must stay outside this range, or they would be turned and
        // sped up like a layer.
        if (p.state < 0 || p.state > 9) continue;
        if (p.count == 60) {
            // The angle is measured from the ring's centre, not from the bullet, so a whole layer
            // shares it and slides without losing its shape. Layer 0 heads for the player, layer 3
            // goes 3 x 36 = 108 degrees round from there.
            p.angle = K::aimFrom(p.work[1], p.work[2]) + (float)p.state * (2.0f * PI / 10.0f);
            K::sound(SeId::EnemyShot);
        }
        if (p.count >= 60 && p.count <= 89) p.speed += 0.2f;
        if (p.count > 200) p.persistent = 0;
    }
}

// Still talismans laid back and forth along a line, each thrown after 100 frames between the boss and the
// player; aimed fans and slowing rings.
void Chapter3BossPatternsA::barrage016(BarrageBoss& b, const Row016& k) {
    int c = b.frameCount;
    if (k.bossMove > 0 && c % 200 == 30) b.boss->moveRandom(k.bossMove);
    if (k.fans) {
        float a = K::aimFromBoss(b);
        int f = c % 120;
        // Fans leave on frames 0, 3, 6, 9 and 12 of every 120. Starting PI / 10 short of the aim
        // with gaps of PI / 20 puts the third of five bullets on the player.
        if (f <= 12 && f % 3 == 0) {
            K::spread(b, K::shot(BulletType::Barrier, 2, 2, 8), K::bossX(b), K::bossY(b), a - PI / 10, 5,
                      PI / 20);
            K::sound(SeId::EnemyShot);
        }
    }
    if (c % k.streamPeriod == k.streamPhase) {
        float cx = K::bossX(b), cy = K::bossY(b);
        if (k.streamCentre == 1) {
            cx = b.boss->getHomeX();
            cy = b.boss->getHomeY();
        } else if (k.streamCentre == 2) {
            cx = 448;
            cy = 160 + K::bossY(b);
        }
        // One full sweep takes 120 frames. On Hard the centre is 448, so x stays between 63 and
        // 833. The talisman is laid at rest, and its heading is replaced at age 100.
        float x = cx + 385.0f * std::sin((float)c * PI / 60.0f);
        K::fire(b, K::shot(BulletType::Ofuda, 0, 0, 0), x, cy, HALF_PI);
        K::sound(SeId::EnemyShotSmall);
    }
    if (k.ringFrames.has(c % k.ringPeriod)) {
        K::ring(b, K::shot(k.ringType, k.ringColor, 1, k.ringSpeed), K::bossX(b), K::bossY(b), k.ringBullets,
                K::aimFromBoss(b));
        K::sound(SeId::EnemyShot);
    }
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        if (p.state == 0) {
            if (p.count == 100) {
                // Both positions are read when this talisman reaches age 100, so those laid at
                // different times get different targets if the boss or player has moved.
                float tx = (K::bossX(b) + K::playerX()) / 2, ty = (K::bossY(b) + K::playerY()) / 2;
                p.angle = towards(p.x, p.y, tx, ty);
            }
            if (p.count >= 100 && p.count <= 200) K::addDouble(p.speed, 0.04);
        } else if (p.state == 1) {
            // At most 30 steps take off 6, so the Easy ring drops from 8 to about 2. A ringSpeed
            // below 6 would make the ring reverse.
            if (p.count < 30) p.speed -= 0.2f;
        }
    }
}

// The boss steps down; pairs of talisman rings beside it close in on the player between orb rings.
void Chapter3BossPatternsA::barrage017(BarrageBoss& b, const Row017& k) {
    int c = b.frameCount;
    if (c == 0) b.boss->moveTo(K::bossX(b), 280, 60);
    int m = c % 300;
    // The volley rhythm runs on the raw counter while m keeps the start of each cycle quiet. On
    // Normal, frames 70, 150 and 230 fire, 310 is dropped because m is 10, and 390 fires again.
    if (m > 60 && c % k.volleyPeriod == k.volleyPhase) {
        K::ring(b, K::shot(BulletType::Odama, 0, 1, 6), K::bossX(b), K::bossY(b), k.volleyBullets, 0);
        K::sound(SeId::EnemyShot);
    }
    if (m == 60 || m == 120 || m == 180) {
        float bx = K::bossX(b), by = K::bossY(b);
        float dx = 120, dy = k.firstPairDrop;
        int color = 0;
        if (m == 120) {
            dx = 180;
            dy = 0;
            color = 1;
        } else if (m == 180) {
            // dx keeps its default of 120 here, so the third pair hangs above the boss at the
            // first pair's spacing.
            dy = -120;
            color = 2;
        }
        for (int side = 0; side < 2; side++) {
            float cx = side == 0 ? bx - dx : bx + dx, cy = by + dy;
            BulletPrm p = K::shot(BulletType::Ofuda, color, 0, 0);
            p.work[1] = cx;
            p.work[2] = cy;
            K::ringAround(b, p, cx, cy, k.ringRadius, k.ringBullets, 0);
        }
        K::sound(SeId::EnemyShot);
    }
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        if (p.state != 0) continue;
        if (p.count == 60) {
            // The target is halfway between this ring's stored centre and the player. Each
            // talisman aims at it from its own place, so the ring closes in on that point instead
            // of sliding as a whole.
            float tx = (p.work[1] + K::playerX()) / 2, ty = (p.work[2] + K::playerY()) / 2;
            p.angle = towards(p.x, p.y, tx, ty);
        }
        if (p.count >= 60 && p.count <= k.speedUpUntil) p.speed += k.speedUp;
    }
}

// Talisman rings that split twice into drifting clouds, while radial beams sweep around the boss.
void Chapter3BossPatternsA::barrage018(BarrageBoss& b, const Row018& k) {
    int c = b.frameCount;
    if (c % 300 == 0) {
        float r1 = randPlusMinus(PI);
        float step = 2.0f * PI / (float)k.ringBullets;
        BulletPrm p = K::shot(BulletType::Ofuda, 0, 0, 5);
        for (int i = 0; i < k.ringBullets; i++) K::fire(b, p, K::bossX(b), K::bossY(b), r1 - (float)i * step);
        K::sound(SeId::EnemyShot);
    }
    // orbPeriod is tested first because Easy has 0 there, and a remainder by 0 is undefined.
    if (k.orbPeriod > 0 && c % k.orbPeriod == 50) {
        float a = K::aimFromBoss(b);
        BulletPrm p = K::shot(BulletType::Odama, 0, 10, 5);
        for (int i = 0; i < 20; i++) K::fire(b, p, K::bossX(b), K::bossY(b), a - (float)i * (PI / 10));
        K::sound(SeId::EnemyShot);
    }
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        if (p.state == 0 && p.count == 60) {
            p.alive = 0;
            float r2 = randPlusMinus(PI);
            float step = 2.0f * PI / (float)k.firstSplit;
            float x = p.x, y = p.y;
            BulletPrm q = K::shot(BulletType::Ofuda, 1, 1, 4);
            for (int i = 0; i < k.firstSplit; i++) K::fire(b, q, x, y, r2 - (float)i * step);
            K::sound(SeId::EnemyShot);
        } else if (p.state == 1) {
            // Twenty steps of 0.2 cancel the launch speed of 4, so the talisman hangs about still
            // until it splits at age 120.
            if (p.count >= 60 && p.count <= 79) p.speed -= 0.2f;
            if (p.count == 120) {
                p.alive = 0;
                float x = p.x, y = p.y;
                float r3 = randPlusMinus(PI);
                BulletPrm q = K::shot(BulletType::Ofuda, 2, 2, 0.5f);
                for (int m = 0; m < 3; m++) {
                    // The three headings are 120 degrees apart before the jitter. With up to 30
                    // degrees either way, neighbours end up 60 to 180 degrees apart.
                    float d = randPlusMinus(PI / 6);
                    K::fire(b, q, x, y, r3 - (float)m * (2.0f * PI / 3.0f) + d);
                }
                K::sound(SeId::EnemyShot);
            }
        } else if (p.state == 2) {
            if (p.count < k.speedUpBelow) p.speed += k.speedUp;
        }
    }
    if (c % 300 == 0) {
        float r4 = randPlusMinus(PI);
        float bx = K::bossX(b), by = K::bossY(b);
        float step = 2.0f * PI / (float)k.lasersPerSet;
        for (int j = 0; j < 2; j++) {
            for (int i = 0; i < k.lasersPerSet; i++) {
                float a = (float)i * step + r4;
                Laser* l = new Laser();
                l->kind = 0;
                l->x = bx + 100.0f * std::cos(a);
                l->y = by + 100.0f * std::sin(a);
                l->angle = a;
                l->turnStartAngle = a;
                l->length = 950;
                l->halfWidth = 1;
                l->hitScale = 0;
                l->batch = j;
                l->count = 0;
                l->turnFrames = 120;
                // Both batches start on the same angles. Batch 0 is given a turn of one gap and
                // batch 1 of two, so they finish on the same set of angles; with six beams that is
                // 60 and 120 degrees.
                l->turnAngle = (float)(j + 1) * step;
                l->orbiting = 1;
                l->orbitStartX = l->x;
                l->orbitStartY = l->y;
                l->orbitCenterX = bx;
                l->orbitCenterY = by;
                b.boss->addLaser(l);
            }
        }
        K::sound(SeId::Laser);
    }
    for (Laser* l : b.boss->getLaserList()) {
        if (l->batch != 0 && l->batch != 1) continue;
        int age = l->count;
        // Once the turns are over the batches coincide, so one is dropped and the other widens
        // alone.
        if (age == 120 && l->batch == 0) l->alive = false;
        // The half-width goes from 0 at age 120 to 80 at age 140. hitScale stays 0 until the last
        // of these frames, so the opening beam is only a warning.
        if (age >= 120 && age <= 140) l->halfWidth = (float)(4 * age - 480);
        if (age == 140) {
            l->halfWidth = 80;
            l->hitScale = 0.6f;
        }
        if (age >= 240 && age <= 300) {
            if (age == 260) l->hitScale = 0;
            // At age 260 this gives 80 - 20 / 60 * 80, about 53, so the beam turns harmless while
            // still wide. It reaches 0 at 300, when the beam is retired.
            l->halfWidth = (float)(80.0 - (double)(age - 240) / 60.0 * 80.0);
            if (age == 300) l->alive = false;
        }
    }
}
