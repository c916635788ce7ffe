/*
 * Fires and steers the bullets of nine boss patterns, with the difficulty differences kept in
 * constant tables. Each body reads the boss's frame counter as its clock, takes a remainder to
 * find its place in a repeating cycle, fires what is due and then updates the bullets already in
 * flight. The state given to K::shot links the two halves: the loop over b.bullets picks a
 * bullet's behaviour by that number, so a state must change in both places. Angles are radians
 * with y growing downwards, so -HALF_PI points up. Bodies that place launch circles do so on frame
 * 0 and need to see that frame.
 */
#include "barrage/Chapter2BossPatterns.h"

#include "app/BulletType.h"
#include "app/Helpers.h"
#include "app/SE.h"
#include "barrage/BarrageBoss.h"
#include "kit/random.h"
#include "play/Boss.h"
#include "play/Bullet.h"

namespace {
using K = PatternKit;
}  // namespace

// clang-format off
const Chapter2BossPatterns::Row006 Chapter2BossPatterns::rows006[3] = {
    {25, FrameSet(0),         FrameSet(120),           60},
    {60, FrameSet(0),         FrameSet(120),           40},
    {50, FrameSet(0, 10, 20), FrameSet(120, 130, 140), 40},
};
// Bullets times step equals PI in each row (15 * 2 * PI / 30, 30 * PI / 30), which makes a fan
// half a ring. Change one only together with the other.
const Chapter2BossPatterns::Row007 Chapter2BossPatterns::rows007[3] = {
    {FrameSet(0, 10), FrameSet(120, 130), 15, 2 * PI / 30, PI / 20, 10, 60},
    {FrameSet(0, 10, 20), FrameSet(120, 130, 140), 30, PI / 30, PI / 30, 10, 60},
    {FrameSet(0, 7, 14, 21, 28, 35, 42, 49, 56, 63),
     FrameSet(120, 127, 134, 141, 148, 155, 162, 169, 176, 183), 30, PI / 30, PI / 30, 11, 40},
};
// The left phase is 90 plus half the cycle (90 + 1100 / 2 = 640), so left and right rockets
// alternate at even intervals.
const Chapter2BossPatterns::Row008 Chapter2BossPatterns::rows008[3] = {
    {1100, 640,  30, PI / 80, 0.015f, 240},
    { 900, 540,  60, PI / 30, 0.02f,  240},
    { 700, 440, 100, PI / 30, 0.03f,  180},
};
const Chapter2BossPatterns::Row009 Chapter2BossPatterns::rows009[3] = {
    {3, false, 3},
    {2, false, 1},
    {1, true,  1},
};
const Chapter2BossPatterns::Row010 Chapter2BossPatterns::rows010[3] = {{800}, {260}, {140}};
// Step times volleys gives 120, 150 and 96, all below 200, so the left-coloured run starting at 0
// is over before the one at 200 begins.
const Chapter2BossPatterns::Row011 Chapter2BossPatterns::rows011[3] = {
    {20,  6, 20, 70},
    {15, 10, 35, 40},
    { 8, 12, 40, 40},
};
const Chapter2BossPatterns::Row012 Chapter2BossPatterns::rows012[3] = {
    {90, 510, 80, 12,  5, 12, 200},
    {90, 510, 60, 40, 10, 25, 230},
    {80, 500, 50, 70, 10, 40, 280},
};
const Chapter2BossPatterns::Row013 Chapter2BossPatterns::rows013[3] = {
    {12, 6,  6, 5, PI / 20},
    {20, 7, 16, 7, PI / 10},
    {40, 7, 30, 7, PI / 10},
};
// The second choice age must stay above the first, because only drops that survive the first
// choice reach the second.
const Chapter2BossPatterns::Row014 Chapter2BossPatterns::rows014[3] = {
    {false, false, 5, 0.025f, 140, 5, false, PI / 40, 200, 5, PI / 30, 0.3f, 20, PI / 20, PI / 180},
    {false, false, 6, 0.035f, 100, 2, true,  PI / 60, 160, 4, PI / 30, 0.3f, 30, 0,       PI / 80},
    {true,  true,  8, 0.03f,  100, 3, true,  PI / 40, 170, 5, PI / 20, 0.4f, 40, 0,       PI / 150},
};
// clang-format on

// Two rings that slow down and bounce once off the side walls.
void Chapter2BossPatterns::barrage006(BarrageBoss& b, const Row006& k) {
    int m = b.frameCount % 300;
    if (k.ringA.has(m)) {
        // One random turn is drawn for the whole ring, so its spacing stays even and only its gaps
        // move from volley to volley.
        float r = randPlusMinus(PI);
        K::ring(b, K::shot(BulletType::Barrier, 0, 0, 10), K::bossX(b), K::bossY(b), k.bullets, r);
        K::sound(SeId::EnemyShot);
    }
    if (k.ringB.has(m)) {
        float r = randPlusMinus(PI);
        K::ring(b, K::shot(BulletType::Barrier, 2, 1, 10), K::bossX(b), K::bossY(b), k.bullets, r);
        K::sound(SeId::EnemyShot);
    }
    // Called on every frame, outside the firing tests, since bullets must go on moving through the
    // frames that fire nothing.
    K::reflectingWalk(b, k.slowUntil);
}

// Left and right half-ring fans with the same bounce.
void Chapter2BossPatterns::barrage007(BarrageBoss& b, const Row007& k) {
    int m = b.frameCount % 300;
    if (k.fanA.has(m)) {
        // The fan starts near straight up. The negative step carries it round through the left
        // side to the bottom; the second fan uses a positive step and covers the right.
        float r = randPlusMinus(k.bound) - HALF_PI;
        K::spread(b, K::shot(BulletType::Barrier, 0, 0, k.speed), K::bossX(b), K::bossY(b), r, k.bullets,
                  -k.step);
        K::sound(SeId::EnemyShot);
    }
    if (k.fanB.has(m)) {
        float r = randPlusMinus(k.bound) - HALF_PI;
        K::spread(b, K::shot(BulletType::Barrier, 2, 1, k.speed), K::bossX(b), K::bossY(b), r, k.bullets,
                  k.step);
        K::sound(SeId::EnemyShot);
    }
    K::reflectingWalk(b, k.slowUntil);
}

// Fireworks: rockets rise from two launch circles and burst into 22 rings.
void Chapter2BossPatterns::barrage008(BarrageBoss& b, const Row008& k) {
    int c = b.frameCount;
    if (c == 0) {
        K::placeFireworkLauncher(b, 200, 500);
        K::placeFireworkLauncher(b, -200, 500);
        return;
    }
    if (c < 30) return;
    float bx = K::bossX(b), by = K::bossY(b);
    BulletPrm rocket = K::shot(BulletType::Small, 0, 0, 10);
    if (c % k.cycle == 90) {
        K::fire(b, rocket, bx + 200, by + 500, -HALF_PI);
        K::sound(SeId::HanabiShot);
    }
    if (c % k.cycle == k.leftPhase) {
        K::fire(b, rocket, bx - 200, by + 500, -HALF_PI);
        K::sound(SeId::HanabiShot);
    }
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        if (p.state == 0) {
            // The rocket starts at speed 10 and loses 0.1 a frame, so it has almost stopped when
            // it bursts at count 100. Clearing alive there ends the rocket, and the burst bullets
            // take over in state 1.
            if (p.count < 100) p.speed -= 0.1f;
            if (p.count == 100) {
                p.alive = 0;
                K::sound(SeId::HanabiExplosion);
                K::fireworkBurst(b, p.x, p.y, k.bullets, k.bound, 0, 1);
            }
        } else if (p.state == 1) {
            if (p.count > k.accelerateAfter) p.speed += k.acceleration;
        }
    }
}

// Two rotating spiral streams with the same bounce.
void Chapter2BossPatterns::barrage009(BarrageBoss& b, const Row009& k) {
    int c = b.frameCount, m = c % 600;
    float bx = K::bossX(b), by = K::bossY(b);
    const float turn = 0.06283186f;  // pi/50
    // The cycle of 600 divides by 2 and 3, so testing c or m gives the same frames. Over the
    // 150-frame window this makes 50 volleys on Easy, 75 on Normal and 150 on Hard.
    bool stream1 = k.stream1Every == 3 ? c % 3 == 0 : k.stream1Every == 2 ? c % 2 == 1 : true;
    if (m < 150 && stream1) {
        BulletPrm p = K::shot(BulletType::Barrier, 0, 0, 10);
        // The base angle is PI / 2 less one turn step, just short of straight down. At PI / 50 a
        // frame the arms make one and a half turns in the window; subtracting the turn reverses
        // the direction.
        if (k.stream1Opposite)
            K::spread(b, p, bx, by, 1.5079645f - (float)m * turn, 2, PI);
        else
            K::fire(b, p, bx, by, 1.5079645f + (float)m * turn);
        K::sound(SeId::EnemyShotSmall);
    }
    bool stream2 = k.stream2Every == 3 ? c % 3 == 0 : true;
    if (m >= 300 && m < 450 && stream2) {
        // At m = 300 the turn term is 6 * PI, three whole turns, so this stream starts one step
        // past straight down without subtracting 300 from m.
        K::spread(b, K::shot(BulletType::Barrier, 2, 1, 10), bx, by, 1.6336282f + (float)m * turn, 2, PI);
        K::sound(SeId::EnemyShotSmall);
    }
    K::reflectingWalk(b, 60);
}

// Fountains at the bottom corners spray upward; the spray drops falling sparks over the middle.
void Chapter2BossPatterns::barrage010(BarrageBoss& b, const Row010& k) {
    int c = b.frameCount;
    if (c == 0) {
        K::placeFireworkLauncher(b, 370, 770);
        K::placeFireworkLauncher(b, -370, 770);
    }
    if (c < 30) return;
    if (c % 180 == 30) K::sound((c / 180) % 2 == 1 ? SeId::HanabiFukidashi : SeId::HanabiFukidashi2);
    float bx = K::bossX(b);
    float xL = (float)(int)(bx - 370), xR = (float)(int)(bx + 370);
    // Launch speed climbs from 8 at frame 30 through 14 at frame 60 to 20 at frame 90. The cast
    // comes before the division to keep the fraction.
    float s = c < 90 ? (float)(c - 30) / 60 * 12 + 8 : 20;
    float w;
    int st = 0;
    if (c <= 90) {
        w = PI / 30;
    } else if (c <= 159) {
        // The spray widens in whole steps: q is 0 at frame 91, 12 at 125 (PI / 18) and 23 at 159
        // (PI / 7). Frame 160 would give 24, which is the PI / 6 of the last branch, so there is
        // no jump.
        int q = (24 * c - 2160) / 70;
        w = PI / (float)(30 - q);
    } else {
        w = PI / 6;
        // Only spray fired from frame 160 on gets state 1, and only state 1 drops sparks.
        st = 1;
    }
    for (float x : {xL, xR}) {
        for (int i = 0; i < 8; i++) {
            float ang = randPlusMinus(w) - HALF_PI;
            BulletPrm p = K::shot(BulletType::Umaibo, RandomUpTo(7), st, s);
            p.additive = 1;
            K::fire(b, p, x, 930, ang);
        }
    }
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        // The x limits lie 335 either side of 448 and keep sparks out of the side strips. The
        // spray bullet keeps its state, so it may drop more than one; a larger sparkBound makes
        // drops rarer.
        if (p.state == 1 && p.x > 113 && p.x < 783 && RandomUpTo(k.sparkBound) == 0) {
            BulletPrm spark = K::shot(BulletType::Small, p.color, 2, 0);
            spark.additive = 1;
            K::fire(b, spark, p.x, p.y, HALF_PI);
        }
        if (p.state == 2) p.speed += 0.03f;
    }
}

// Rings from random points left and right of the boss, slowing down.
void Chapter2BossPatterns::barrage011(BarrageBoss& b, const Row011& k) {
    int c = b.frameCount, m = c % 400;
    // The colour also serves as the firing flag: -1 means no volley is due on this frame.
    int color = -1;
    if (K::run(m, 0, k.step, k.volleys)) color = 0;
    if (K::run(m, 200, k.step, k.volleys)) color = 2;
    if (color >= 0) {
        float bx = K::bossX(b), by = K::bossY(b);
        float r1 = randPlusMinus(150);
        float x = bx + 150 + r1;
        // Successive volleys in a run are one step apart, so this quotient grows by one and the
        // side alternates. The right-hand draw is made even when the left replaces it, so left
        // volleys use one more random number.
        if ((c / k.step) % 2 == 1) {
            float r2 = randPlusMinus(150);
            x = bx - 150 + r2;
        }
        float dy = randPlusMinus(100);
        K::ring(b, K::shot(BulletType::Barrier, color, 0, 10), x, by + dy, k.bullets, 0);
        K::sound(SeId::EnemyShot);
    }
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        if (p.state == 0 && p.count < k.slowUntil) p.speed -= 0.08f;
    }
}

// Fireworks from six launch circles, then rows of rings from a line above the boss.
void Chapter2BossPatterns::barrage012(BarrageBoss& b, const Row012& k) {
    // The first three offsets lie left of the boss and the last three right. The rocket code
    // relies on this order when it adds 3 to reach the right-hand group.
    static const float offsets[6] = {-275, -165, -55, 55, 165, 275};
    int c = b.frameCount, m = c % 1100;
    if (c == 0) {
        for (float ox : offsets) K::placeFireworkLauncher(b, ox, 500);
    }
    if (c < 30) return;
    float bx = K::bossX(b), by = K::bossY(b);
    // The window uses m but the period uses c. As 1100 is no multiple of 80 or 60, launch frames
    // shift from cycle to cycle on Easy and Normal; with 50 on Hard they repeat.
    if (m >= k.windowFirst && m <= k.windowLast && c % k.period == 30) {
        BulletPrm rocket = K::shot(BulletType::Small, 0, 0, 10);
        int left = RandomUpTo(2);
        K::fire(b, rocket, bx + offsets[left], by + 500, -HALF_PI);
        K::sound(SeId::HanabiShot);
        int right = RandomUpTo(2);
        K::fire(b, rocket, bx + offsets[3 + right], by + 500, -HALF_PI);
        K::sound(SeId::HanabiShot);
    }
    if (m >= 850 && m < 950 && c % 10 == 0) {
        // q runs from 0 to 9, moving the ring centre from bx - 400 to bx + 320. These rings have
        // state 2, which the loop below leaves alone, so they keep their speed.
        int q = (m - 850) / 10;
        float x = (bx - 400) + (float)(80 * q), y = by - 50;
        K::ring(b, K::shot(BulletType::Barrier, 2, 2, k.speed), x, y, k.bullets, K::aimFrom(x, y));
        K::sound(SeId::EnemyShot);
    }
    if (m >= 1000 && c % 10 == 0) {
        int q = (m - 1000) / 10;
        float x = (bx - 400) + (float)(80 * q), y = by - 50;
        K::ring(b, K::shot(BulletType::Barrier, 0, 2, k.speed), x, y, k.bullets, randPlusMinus(PI / 20));
        K::sound(SeId::EnemyShot);
    }
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        if (p.state == 0) {
            if (p.count < 100) p.speed -= 0.1f;
            if (p.count == 100) {
                p.alive = 0;
                K::sound(SeId::HanabiExplosion);
                for (int type : {(int)BulletType::SparkSmall, (int)BulletType::SparkBig}) {
                    for (int j = 0; j < k.sparks; j++) {
                        float ang = randPlusMinus(PI);
                        float speed = 10 + randPlusMinus(4);
                        BulletPrm spark = K::shot(type, j % 8, 1, speed);
                        spark.additive = 1;
                        K::fire(b, spark, p.x, p.y, ang);
                    }
                }
            }
        } else if (p.state == 1) {
            // Sparks brake to a standstill, and the clamp stops slow ones from going backwards:
            // one fired at 6 halts after about 60 frames and waits there.
            if (p.count < 140) {
                p.speed -= 0.1f;
                if (p.speed < 0) p.speed = 0;
            } else if (p.count == 140) {
                // Each spark draws its own acceleration once and keeps it in work[0] for the
                // following frames. On Easy it is applied for counts 141 to 199, adding about 3 to
                // the speed.
                p.work[0] = 0.05f + randPlusMinus(0.01f);
            } else if (p.count < k.accelerateUntil) {
                p.speed += p.work[0];
            }
        }
    }
}

// Two points sweep towards each other along a line above the boss, firing aimed rings, then rings with a
// random turn.
void Chapter2BossPatterns::barrage013(BarrageBoss& b, const Row013& k) {
    int c = b.frameCount, m = c % 300;
    // Leaving early is possible because these bullets get no per-frame update here.
    if (c % 10 != 0) return;
    float bx = K::bossX(b), by = K::bossY(b), y = by - 50;
    if (m < 100) {
        int q = m / 10;
        // The points start at bx - 400 and bx + 400, meet at bx when q is 5, and have passed each
        // other by the end.
        float xl = (bx - 400) + (float)(80 * q), xr = ((bx - 400) + 800) - (float)(80 * q);
        BulletPrm p = K::shot(BulletType::Barrier, 2, 2, k.aimedSpeed);
        K::ring(b, p, xl, y, k.aimedBullets, K::aimFrom(xl, y));
        K::ring(b, p, xr, y, k.aimedBullets, K::aimFrom(xr, y));
        K::sound(SeId::EnemyShot);
    } else if (m >= 150 && m < 250) {
        int q = (m - 150) / 10;
        float xl = (bx - 400) + (float)(80 * q), xr = ((bx - 400) + 800) - (float)(80 * q);
        // Both rings share one draw, so they are turned by the same angle.
        float r = randPlusMinus(k.bound);
        BulletPrm p = K::shot(BulletType::Barrier, 0, 2, k.turnedSpeed);
        K::ring(b, p, xl, y, k.turnedBullets, r);
        K::ring(b, p, xr, y, k.turnedBullets, r);
        K::sound(SeId::EnemyShot);
    }
}

// Firework finale: coloured drops rain from a row of 87 launch circles and turn into sparks; below half
// life a large firework rises every 500 frames.
void Chapter2BossPatterns::barrage014(BarrageBoss& b, const Row014& k) {
    int c = b.frameCount;
    if (c == 0) {
        for (int i = 0; i < 87; i++) {
            // Offsets run from -428 to 432 in steps of 10.
            float ox = (float)(-428 + 10 * i);
            if (k.fireworkRow)
                K::placeFireworkLauncher(b, ox, -120);
            else
                K::placeLauncher(b, ox, -120);
        }
    }
    if (c % 180 == 90) K::sound((c / 180) % 2 == 1 ? SeId::HanabiFukidashi : SeId::HanabiFukidashi2);
    float bx = K::bossX(b), by = K::bossY(b);
    // Within each 20-frame window every third frame is skipped, leaving 13 rings. The first window
    // after frame 180 opens at 240.
    if (k.aimedRings && c > 180 && c % 120 < 20 && c % 3 != 0) {
        BulletPrm p = K::shot(BulletType::Barrier, 0, 100, 7);
        p.additive = 1;
        // 40 bullets at PI / 20 close a full circle, with the aim deciding how it is turned. State
        // 100 matches no branch below, so speed and angle stay as fired.
        K::spread(b, p, bx, by, K::aimFromBoss(b), 40, PI / 20);
        K::sound(SeId::EnemyShot);
    }
    if (c > 90) {
        for (int i = 0; i < k.drops; i++) {
            float x = 448 + randPlusMinus(420);
            BulletPrm p = K::shot(BulletType::Umaibo, RandomUpTo(7), 0, 0);
            p.additive = 1;
            K::fire(b, p, x, 40, HALF_PI);
        }
    }
    if (b.boss->getHpPercent() < 50) {
        // stepCount is a second clock that runs only while life is below half. It must be 0 on
        // entering that phase, or the launch circle is not placed; the first rocket follows 90
        // steps later.
        if (b.stepCount == 0) {
            if (k.fireworkRow)
                K::placeLauncher(b, 0, 500);
            else
                K::placeFireworkLauncher(b, 0, 500);
        }
        if (b.stepCount % 500 == 90) {
            K::fire(b, K::shot(BulletType::Small, 0, 2, 10), bx, by + 500, -HALF_PI);
            K::sound(SeId::HanabiShot);
        }
        b.stepCount++;
    }
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        if (p.state == 0) {
            if (p.count < 100) p.speed += k.dropAcceleration;
            if (p.count == k.firstChoiceAge) {
                bool zero = RandomUpTo(k.firstChoiceDraw) == 0;
                // The flag swaps the outcomes: on Easy a zero becomes a spark and other draws
                // fade, on Normal and Hard the reverse. A spark stays in state 0, so it still
                // faces the second choice.
                if (zero == k.fadeOnZero) {
                    p.state = 4;
                    p.hittable = 0;
                } else {
                    p.type = BulletType::SparkSmall;
                    p.angle = HALF_PI + randPlusMinus(k.sparkBound);
                }
            }
        }
        if (p.state == 0 && p.count == k.secondChoiceAge) {
            if (RandomUpTo(k.secondChoiceDraw) != 0) {
                p.state = 4;
                p.hittable = 0;
            } else {
                // The drop is replaced by a new bullet of its colour, near its speed. State 1 has
                // no branch here, so that bullet flies on unchanged.
                p.alive = 0;
                float ang = HALF_PI + randPlusMinus(k.splitBound);
                float speed = p.speed + randPlusMinus(k.splitSpeedBound);
                K::fire(b, K::shot(BulletType::Small, p.color, 1, speed), p.x, p.y, ang);
            }
        }
        if (p.state == 2) {
            if (p.count < 100) p.speed -= 0.1f;
            if (p.count == 100) {
                p.alive = 0;
                K::sound(SeId::HanabiExplosion);
                K::fireworkBurst(b, p.x, p.y, k.ringBullets, k.ringBound, k.ringTurn, 3);
            }
        }
        if (p.state == 3 && p.count > 180) p.speed += 0.03f;
        // Tested last, so a drop that has just chosen to fade loses alpha in the same frame. Its
        // hittable flag is already cleared, and it is removed once alpha falls below 0.
        if (p.state == 4) {
            p.alpha -= 8;
            if (p.alpha < 0) p.alive = 0;
        }
    }
}
