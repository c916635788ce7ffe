/*
 * Runs six boss patterns, each called with the boss barrage and one row of numbers from its table
 * of three. A call first fires whatever is due at frameCount, mostly by remainder tests, then
 * walks b.bullets and steers each bullet by its state and its own age in count. The tests look for
 * exact frames, so a pattern expects one call per frame. State numbers belong to one pattern only,
 * so its shots and its steering loop must be changed together. What has to outlast a frame sits in
 * the barrage: angle, stepCount, work2 and work3.
 */
#include "barrage/Chapter1BossPatterns.h"

#include <cmath>

#include "app/BulletType.h"
#include "app/Helpers.h"
#include "app/SE.h"
#include "barrage/BarrageBoss.h"
#include "play/Boss.h"
#include "play/Bullet.h"

namespace {
using K = PatternKit;
}  // namespace

// clang-format off
const Chapter1BossPatterns::Row000 Chapter1BossPatterns::rows000[3] = {
    {180, 30, 180, 3, PI / 10, false},
    { 30,  0, 120, 5, PI / 20, false},
    { 30,  0,  90, 7, PI / 40, true},
};
// A wedge row fires when c % 150 equals 30 + rowGap * row, so rowGap * (rows - 1) has to stay
// below 120, or the last rows would never come due.
const Chapter1BossPatterns::Row001 Chapter1BossPatterns::rows001[3] = {
    {150,  6,  8,  7, 8, PI / 80,  false,  8, 30, 30},
    {120, 20,  8,  8, 8, PI / 100, false,  8, 30, 25},
    { 30, 20, 16, 10, 5, PI / 80,  true,  14, 60, 60},
};
// Each of the two flags is set in one row only, so barrierBursts and spray never run together; the
// first row has neither.
const Chapter1BossPatterns::Row002 Chapter1BossPatterns::rows002[3] = {
    {false, false,  5, 150, 10, 3, PI / 3, 4.5f},
    {true,  false, 10, 120, 30, 3, PI / 6, 5.0f},
    {false, true,   5, 120, 35, 5, PI / 6, 5.0f},
};
const Chapter1BossPatterns::Row003 Chapter1BossPatterns::rows003[3] = {
    {false, 3, 180,  9,  4, 120, 12, SeId::EnemyShot,      3, PI / 4, 0.025},
    {false, 5, 150, 20, 10,  80, 40, SeId::EnemyShot,      3, PI / 6, 0.04},
    {true,  5, 120, 30, 10,  80, 40, SeId::EnemyShotSmall, 5, PI / 8, 0.04},
};
// The half width is 0 in the third row because singleFan is true there and that branch does not
// read it.
const Chapter1BossPatterns::Row004 Chapter1BossPatterns::rows004[3] = {
    {3, 20, FrameSet(0, 10, 20),     false, PI / 100, 3, 100},
    {5, 30, FrameSet(0, 10, 20, 30), false, PI / 20,  5, 100},
    {5, 40, FrameSet(0, 10, 20, 30), true,  0,        5, 120},
};
// The deceleration is the launch speed spread over the 170 frames from count 90 to 259: 4.2 / 170
// = 0.0247 and 5.0 / 170 = 0.0294. Change one without the other and the wheels are no longer at
// rest when they start to spin.
const Chapter1BossPatterns::Row005 Chapter1BossPatterns::rows005[3] = {
    { 6, 4.2f, true,  0.024705882352941178, PI / 450, PI / 540, 2, PI / 540, 3, 3, PI / 6,  6.5, 3, 2.5, 0.3,
      5, 200, 619, 800},
    { 9, 5.0f, false, 0.029411765,          PI / 540, PI / 540, 5, PI / 270, 5, 4, PI / 10, 6.5, 3, 3.0, 0.3,
      4, 240, 620, 840},
    {14, 5.0f, false, 0.029411765,          PI / 360, PI / 360, 5, PI / 90,  9, 4, PI / 12, 7.4, 4, 4.0, 0.4,
      5, 360, 620, 860},
};
// clang-format on

// Aimed shots from two launch circles and fans from the boss.
void Chapter1BossPatterns::barrage000(BarrageBoss& b, const Row000& k) {
    int c = b.frameCount;
    // Has to come before the early return below, or frame 0 would never reach it.
    if (c == 0) {
        K::placeLauncher(b, -200, 0);
        K::placeLauncher(b, 200, 0);
    }
    if (c < 30) return;
    float bx = K::bossX(b), by = K::bossY(b);
    float a = K::aimFromBoss(b);
    // Remainders 0, 3, 6, 9 and 12 pass, giving five volleys. Each starts at a - PI / 10 and takes
    // five steps of PI / 20, so it reaches PI / 10 to either side of the aim.
    if (k.hard && c % 120 <= 12 && c % 120 % 3 == 0) {
        K::spread(b, K::shot(BulletType::Barrier, 2, 1, 7), bx, by, a - PI / 10, 5, PI / 20);
        K::sound(SeId::EnemyShot);
    }
    // Both shots use the angle taken from the boss, not from their own circles, so they fly
    // parallel, 200 to either side of the aimed line.
    if (c % k.sidePeriod == k.sidePhase) {
        BulletPrm p = K::shot(BulletType::Tama, 0, 0, 14);
        K::fire(b, p, bx - 200, by, a);
        K::fire(b, p, bx + 200, by, a);
        K::sound(SeId::EnemyShot);
    }
    if (k.hard && c % 120 == 0) {
        K::fire(b, K::shot(BulletType::Odama, 0, 0, 14), bx, by, a);
        K::sound(SeId::EnemyShot);
    }
    // The fan period has to be above 60 for all four fans to come; the shortest in the table is
    // 90.
    int f = c % k.fanPeriod;
    if (f == 30 || f == 40 || f == 50 || f == 60) {
        K::fan(b, K::shot(BulletType::Yosei, 0, 0, 14), bx, by, a, k.fanBullets, k.fanStep);
        K::sound(SeId::EnemyShot);
    }
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        // Only the hard row fires state 1, so the other rows need no state test. Sixty steps of
        // 0.2 bring 14 down to about 2; thirty steps of 0.1 raise the Barrier shots from 7 to
        // about 10.
        if (!k.hard || p.state == 0) {
            if (p.count < 60) p.speed -= 0.2f;
        } else if (p.state == 1) {
            if (p.count < 30) p.speed += 0.1f;
        }
    }
}

// Rings from two launch circles and growing wedges aimed at the player.
void Chapter1BossPatterns::barrage001(BarrageBoss& b, const Row001& k) {
    int c = b.frameCount;
    if (c == 0) {
        K::placeLauncher(b, -200, 0);
        K::placeLauncher(b, 200, 0);
    }
    if (c < 30) return;
    float bx = K::bossX(b), by = K::bossY(b);
    if (c % k.ringPeriod == 0) {
        BulletPrm p = K::shot(BulletType::Tama, 0, 0, k.ringSpeed);
        // Each circle draws its own random start angle, so the two rings do not line up.
        K::ring(b, p, bx - 200, by, k.ringBullets, randPlusMinus(PI));
        K::ring(b, p, bx + 200, by, k.ringBullets, randPlusMinus(PI));
        K::sound(SeId::EnemyShot);
    }
    for (int row = 0; row < k.rows; row++) {
        if (c % 150 != 30 + k.rowGap * row) continue;
        // The aim is taken once, at the tip, and kept in the barrage. Later rows reuse it, so the
        // wedge keeps its shape while the player moves.
        if (row == 0) b.angle = K::aimFromBoss(b);
        static const float copies[3] = {-PI / 6, 0, PI / 6};
        // With one wedge only index 1 is used, whose offset is 0; with three, the copies sit PI /
        // 6 apart.
        int first = k.threeWedges ? 0 : 1, last = k.threeWedges ? 2 : 1;
        BulletPrm p = K::shot(BulletType::Yosei, 0, 1, k.rowSpeed);
        for (int copy = first; copy <= last; copy++) {
            for (int i = 0; i <= row; i++) {
                // Row number row has row + 1 bullets, and every row is centred half a step past
                // b.angle. Row 1 gives offsets of 0 and 1 step; row 2 gives -1/2, 1/2 and 3/2 with
                // the half step added below for even rows. Without that half step, even and odd
                // rows would not share a centre line.
                float ang = (b.angle - (float)(row / 2) * k.rowStep) + (float)i * k.rowStep;
                if (row % 2 == 0) ang += k.rowStep / 2;
                if (k.threeWedges) ang += copies[copy];
                K::fire(b, p, bx, by, ang);
            }
        }
        K::sound(SeId::EnemyShot);
    }
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        if (p.state == 0 && p.count < k.ringSlowUntil) p.speed -= 0.2f;
        if (p.state == 1 && p.count < k.rowSlowUntil) p.speed -= 0.2f;
    }
}

// Aimed shots that stop and burst toward the player.
void Chapter1BossPatterns::barrage002(BarrageBoss& b, const Row002& k) {
    int c = b.frameCount;
    float bx = K::bossX(b), by = K::bossY(b);
    float a = K::aimFromBoss(b);
    if (k.barrierBursts && (c % 120 == 0 || c % 120 == 8 || c % 120 == 16)) {
        K::spread(b, K::shot(BulletType::Barrier, 2, 10, 5), bx, by, a - PI / 4, 3, PI / 4);
        K::sound(SeId::EnemyShot);
    }
    // Three bullets on 60 of every 90 frames make 180 per cycle. They carry state 1 like the burst
    // bullets below, so the same branch slows them, from 10 to about 7.
    if (k.spray && c % 90 < 60) {
        BulletPrm p = K::shot(BulletType::Yosei, 0, 1, 10);
        for (int i = 0; i < 3; i++) K::fire(b, p, bx, by, randPlusMinus(PI));
    }
    if (K::window(c, k.period, k.cycle, k.length)) {
        K::fan(b, K::shot(BulletType::Tama, 0, 0, 8), bx, by, a, k.bullets, k.spacing);
        K::sound(SeId::EnemyShot);
    }
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        if (p.state == 0) {
            // Eighty steps of 0.1 bring 8 to rest, and the bullet then hangs until count 160. The
            // burst is aimed from the bullet's own place at that moment, so it answers where the
            // player has gone since.
            if (p.count < 80) K::addDouble(p.speed, -0.1);
            if (p.count == 160) {
                p.alive = 0;
                float a2 = K::aimFrom(p.x, p.y);
                K::fan(b, K::shot(BulletType::Tama, 0, 1, k.burstSpeed), p.x, p.y, a2, k.bullets, k.spacing);
                K::sound(SeId::EnemyShot);
            }
        } else if (p.state == 1) {
            if (p.count < 30) K::addDouble(p.speed, -0.1);
        } else if (p.state == 10) {
            if (p.count < 30) p.speed += 0.1f;
        }
    }
}

// Two slowing streams that burst at the player, and side bullets that stop, turn and throw a twin.
void Chapter1BossPatterns::barrage003(BarrageBoss& b, const Row003& k) {
    int c = b.frameCount;
    float bx = K::bossX(b), by = K::bossY(b);
    float a = K::aimFromBoss(b);
    if (k.tamaTrio && c % 240 == 0) {
        K::spread(b, K::shot(BulletType::Tama, 0, 5, 7), bx, by, a - PI / 30, 3, PI / 30);
        K::sound(SeId::EnemyShot);
    }
    if (K::window(c, k.streamPeriod, k.streamCycle, k.streamLength)) {
        BulletPrm p = K::shot(BulletType::Yosei, 0, 0, 13);
        // The two angles, about 1.122 and 2.020, lie 0.449 to either side of HALF_PI.
        for (int i = 0; i < 2; i++)
            K::fire(b, p, bx, by, (float)(1.121997356414795 + i * 0.8975979260035923));
        K::sound(SeId::EnemyShot);
    }
    if (K::window(c, k.sidePeriod, k.sideCycle, k.sideLength)) {
        K::fire(b, K::shot(BulletType::Barrier, 2, 2, 6), bx, by, PI / 4);
        K::fire(b, K::shot(BulletType::Barrier, 2, 3, 6), bx, by, 3 * PI / 4);
        K::sound(k.sideSound);
    }
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        if (p.state == 0) {
            // 13 falls to about 0 over 130 frames, leaving a pause of some 30 frames before the
            // burst.
            if (p.count < 130) K::addDouble(p.speed, -0.1);
            if (p.count == 160) {
                p.alive = 0;
                float a2 = K::aimFrom(p.x, p.y);
                K::fan(b, K::shot(BulletType::Yosei, 0, 1, 5), p.x, p.y, a2, k.burstBullets, k.burstSpacing);
                K::sound(SeId::EnemyShot);
            }
        }
        if (p.state == 1 && p.count < 30) K::addDouble(p.speed, -0.1);
        if (p.state == 2 || p.state == 3) {
            if (p.count <= 120) K::addDouble(p.speed, -0.05);
            if (p.count == 120) {
                float a2 = K::aimFrom(p.x, p.y);
                float twin = p.state == 2 ? a2 - PI / 4 : a2 + PI / 4;
                // Both resets matter. The new state keeps the bullet from slowing again, and a
                // count left at 120 would already be past the speed-up limit below. The twin
                // starts in the same state at speed 0, PI / 4 off the aim, so the pair speeds up
                // alike.
                p.state = 4;
                p.count = 0;
                p.angle = a2;
                K::fire(b, K::shot(BulletType::Barrier, 5, 4, 0), p.x, p.y, twin);
                K::sound(SeId::EnemyShotSmall);
            }
        }
        // A separate test, not an else, so a bullet turned just above gets its first speed-up in
        // the same frame.
        if (p.state == 4 && p.count < 120) K::addDouble(p.speed, k.speedUp);
        if (p.state == 5 && p.count < 40) K::addDouble(p.speed, -0.1);
    }
}

// Aimed shots that split twice, and slow fans that speed up.
void Chapter1BossPatterns::barrage004(BarrageBoss& b, const Row004& k) {
    int c = b.frameCount;
    float bx = K::bossX(b), by = K::bossY(b);
    float a = K::aimFromBoss(b);
    if (K::window(c, k.aimPeriod, 200, k.aimLength)) {
        K::spread(b, K::shot(BulletType::Tama, 0, 0, 6), bx, by, a - PI / 4, 3, PI / 4);
        K::sound(SeId::EnemyShot);
    }
    if (k.fanFrames.has(c % 90)) {
        if (k.singleFan) {
            K::fan(b, K::shot(BulletType::Yosei, 0, 3, 2), bx, by, a, 7, PI / 40);
        } else {
            // Three fans at the aim and a right angle to either side. Each has five bullets
            // reaching halfWidth both ways, which is why the step is half of it.
            BulletPrm p = K::shot(BulletType::Yosei, 0, 3, 1);
            for (int f = 0; f < 3; f++)
                K::spread(b, p, bx, by, ((a - k.halfWidth) - HALF_PI) + (float)f * HALF_PI, 5,
                          k.halfWidth / 2);
        }
        K::sound(SeId::EnemyShot);
    }
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        if (p.state == 0) {
            if (p.count < 60) K::addDouble(p.speed, -0.1);
            // Each aimed bullet becomes three, and each of those becomes secondSplit more, aimed
            // afresh every time. One volley of three thus ends as 3 * 3 * 3 = 27 bullets, or 45
            // when secondSplit is 5.
            if (p.count == 60) {
                p.alive = 0;
                float a2 = K::aimFrom(p.x, p.y);
                K::spread(b, K::shot(BulletType::Tama, 0, 1, 5), p.x, p.y, a2 - PI / 4, 3, PI / 4);
                K::sound(SeId::EnemyShot);
            }
        } else if (p.state == 1) {
            if (p.count < 60) K::addDouble(p.speed, -0.1);
            if (p.count == 60) {
                p.alive = 0;
                float a3 = K::aimFrom(p.x, p.y);
                K::fan(b, K::shot(BulletType::Tama, 0, 2, 1), p.x, p.y, a3, k.secondSplit, PI / 4);
                K::sound(SeId::EnemyShot);
            }
        } else if (p.state == 2) {
            if (p.count < 120) K::addDouble(p.speed, 0.05);
        } else if (p.state == 3) {
            if (p.count < k.fanSpeedUpUntil) K::addDouble(p.speed, 0.05);
        }
    }
}

namespace {
// One stream pair of Barrage005: two Laser-type bullets at pi/2 + s * spread, s = -1 then +1.
template <class F>
void streamPair(BarrageBoss& b, const BulletPrm& p, float bx, float by, F angleOf) {
    PatternKit::fire(b, p, bx, by, angleOf(-1.0f));
    PatternKit::fire(b, p, bx, by, angleOf(1.0f));
}
}  // namespace

// Six wheels that fly out and spin, curling rings, arrowheads and curved arms; below 60 percent life,
// coloured streams fall from the boss.
void Chapter1BossPatterns::barrage005(BarrageBoss& b, const Row005& k) {
    int c = b.frameCount;
    if (c == 0) b.boss->moveTo(448, 364.8f, 60);
    // Nothing fires until the 60-frame move is over, so the wheels are built around the boss's new
    // place.
    if (c < 60) return;
    float bx = K::bossX(b), by = K::bossY(b);
    if (c == 60) {
        float q = 2.0f * PI / (float)k.points;
        // All six wheels start on the same circle of radius 230 and lie on top of each other.
        // Every point of wheel w has the same heading, w * PI / 3, so each wheel later flies out
        // without losing its shape.
        for (int w = 0; w < 6; w++) {
            BulletPrm p = K::shot(BulletType::Yosei, w, w, 0);
            p.persistent = 1;
            for (int j = 0; j < k.points; j++) {
                float t = (float)j * q;
                float px = bx + 230 * (float)std::cos((double)t);
                float py = by + 230 * (float)std::sin((double)t);
                K::fire(b, p, px, py, (float)w * (PI / 3));
            }
        }
        K::sound(SeId::EnemyShot);
    }
    for (int m = 0; m < 8; m++) {
        if (c % 180 != k.ringGap * m) continue;
        if (m == 0) b.angle = K::aimFromBoss(b);
        K::spread(b, K::shot(BulletType::Yosei, 2, 10, 4), bx, by, b.angle, 6, PI / 3);
        K::sound(SeId::EnemyShot);
    }
    float a = K::aimFromBoss(b);
    if (c % 180 == 50) {
        for (int r = 0; r < 6; r++) {
            float first = ((float)r * (PI / 3) + a) - 3 * k.arrowStep;
            for (int i = 0; i < 7; i++) {
                // Speeds run 3.0, 3.1, 3.2, 3.3, 3.2, 3.1, 3.0, so the middle bullet pulls ahead
                // and forms the tip.
                double speed = i <= 3 ? 3.0 + 0.1 * i : 3.3 - 0.1 * (i - 3);
                K::fire(b, K::shot(BulletType::Yosei, 0, 11, (float)speed), bx, by,
                        first + (float)i * k.arrowStep);
            }
        }
        K::sound(SeId::EnemyShot);
    }
    // The second test skips frame 60, when the wheels appear; the first arms come at frame 240.
    if (c % 180 == 60 && c > 180) {
        float spoke = 2.0f * PI / (float)k.arms;
        for (int r = 0; r < k.arms; r++) {
            for (int i = 0; i < k.armBullets; i++) {
                BulletPrm p = K::shot(BulletType::Yosei, 0, 12, (float)(k.armBaseSpeed + i));
                p.persistent = 1;
                K::fire(b, p, bx, by, (a + (float)r * spoke) + (float)i * k.armBend);
            }
        }
        K::sound(SeId::EnemyShot);
    }
    if (b.boss->getHpPercent() < 60) {
        // stepCount advances only in this branch, so the stream timetable starts from its
        // beginning when life falls below 60 percent, whatever frameCount is. It repeats every
        // 1000 steps.
        int t = b.stepCount, r = t % 1000;
        BulletPrm p = K::shot(BulletType::Laser, (t / 5) % 8, 20, k.streamSpeed);
        if (r < 120 && t % 5 == 0) streamPair(b, p, bx, by, [](float) { return HALF_PI; });
        if (r >= 120 && r < k.stageBEnd && t % 2 == 0)
            streamPair(b, p, bx, by, [r](float s) { return HALF_PI + s * (float)(r - 120) * PI / 1000; });
        // The fixed pair sits 3 * PI / 8 to either side; the next stage starts from that spread
        // and closes by PI / 800 per step. With stageCLast at 620 both stages fire on step 620,
        // with 619 only the closing one.
        if (r >= 500 && r <= k.stageCLast && t % 5 == 0)
            streamPair(b, p, bx, by, [](float s) { return HALF_PI + s * 3 * PI / 8; });
        if (r >= 620 && r < k.stageDEnd && t % 2 == 0)
            streamPair(b, p, bx, by,
                       [r](float s) { return (HALF_PI + s * 3 * PI / 8) - s * (float)(r - 620) * PI / 800; });
        if (r == 0 || r == 120 || r == 500 || r == 620) K::sound(SeId::Laser);
        b.stepCount++;
    }
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        if (p.state >= 0 && p.state <= 5) {
            if (p.count == 90) p.speed = k.launchSpeed;
            if (p.count >= 90 && p.count < 260) {
                if (k.doubleDeceleration)
                    K::addDouble(p.speed, -k.deceleration);
                else
                    p.speed -= (float)k.deceleration;
            }
            if (p.count == 260) {
                // The wheel bullets were fired together, so all reach 260 on the same frame,
                // before any has been rotated, and each finds the same centres. The sum is divided
                // by points, so a wheel with a bullet missing from the list would get a wrong
                // centre.
                for (int w = 0; w < 6; w++) {
                    float sx = 0, sy = 0;
                    for (Bullet* other : b.bullets) {
                        if (other->prm.state != w) continue;
                        sx += other->prm.x;
                        sy += other->prm.y;
                    }
                    b.work2[w] = sx / (float)k.points;
                    b.work3[w] = sy / (float)k.points;
                }
            }
            // By now the speed is about zero and the rotation alone moves the bullet. Its angle is
            // then set to the direction of that step. Even and odd wheels turn opposite ways.
            if (p.count > 260) {
                float ox = p.x, oy = p.y;
                float turn = p.state % 2 == 0 ? k.turnEven : -k.turnOdd;
                rotatePointInPlace(&p.x, &p.y, turn, b.work2[p.state], b.work3[p.state]);
                p.angle = (float)std::atan2((double)(p.y - oy), (double)(p.x - ox));
            }
        } else if (p.state == 10) {
            // 120 steps of PI / 60 make one full circle, after which the bullet flies straight on.
            if (p.count < 120) p.angle += PI / 60;
        } else if (p.state == 12) {
            if (p.speed > 0) {
                K::addDouble(p.speed, -0.1);
                // Steps of 0.1 need not land exactly on zero, so an overshoot is cut off. The
                // fastest arm bullet, 7.4 + 3 = 10.4, stops after about 104 frames, before the
                // burst at 120.
                if (p.speed < 0) p.speed = 0;
            }
            if (p.count == 120) {
                p.alive = 0;
                p.persistent = 0;
                for (int h = 0; h < 2; h++) {
                    // Two lines leave backwards, PI / 10 to either side of the reverse heading.
                    // Within a line the speeds differ, 2.5, 2.8 and 3.1 in the first row, so it
                    // stretches out as it flies.
                    float ang = ((p.angle + PI) - PI / 10) + (float)h * (PI / 5);
                    for (int n = 0; n < k.burstBullets; n++) {
                        BulletPrm q =
                            K::shot(BulletType::Yosei, n + 1, 13, (float)(k.burstBase + k.burstStep * n));
                        q.persistent = 1;
                        K::fire(b, q, p.x, p.y, ang);
                    }
                }
                K::sound(SeId::EnemyShot);
            }
        } else if (p.state == 13) {
            if (p.count > 60) p.persistent = 0;
        }
    }
}
