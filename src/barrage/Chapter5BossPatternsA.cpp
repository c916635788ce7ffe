/*
 * Pattern bodies called with a running frame counter: remainders of it pick the firing frames, a
 * constant row sets counts, speeds and periods, and the PatternKit helpers put the bullets out. An
 * aim or random base angle that must last through a burst sits in the shared work1 slots, written
 * on the burst's first frame and read on the later ones. Bullets that keep changing after launch
 * carry a state number, and a loop at the end of the body steers them by it. Launch circles carry
 * their own timer and flag instead.
 */
#include "barrage/Chapter5BossPatternsA.h"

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
#include "play/Launcher.h"

namespace {
using K = PatternKit;

// The two sweep directions: down-right from the top left corner, down-left from the top right one.
const float SWEEP_IN_RIGHT = 0.6283185482025146f;
// This is pi minus SWEEP_IN_RIGHT, so the cosine flips sign while the sine stays equal and the two
// paths mirror each other.
const float SWEEP_IN_LEFT = 2.5132741928100586f;
}  // namespace

// clang-format off
const Chapter5BossPatternsA::SweepRow Chapter5BossPatternsA::rows039[3] = {
    {400, 74, 200, 274, 2, 16, 0.3926991f,  5.0f, 0.010471975f, 200},
    {300, 80, 150, 230, 2, 20, 0.31415927f, 5.0f, 0.010471975f, 200},
    {400, 84, 200, 284, 2, 20, 0.31415927f, 7.0f, 0.010471975f,   0},
};
const Chapter5BossPatternsA::Row040 Chapter5BossPatternsA::rows040[3] = {
    {20, 0.0052359877f, 0.05f,  180,  5, 6.0f},
    {40, 0.0044879895f, 0.025f, 120, 10, 8.0f},
    {40, 0.0069813174f, 0.025f,  60, 10, 8.0f},
};
const Chapter5BossPatternsA::SweepRow Chapter5BossPatternsA::rows041[3] = {
    {400, 120, 200, 320, 4, 14, 0.44879895f, 4.0f, 0.017453292f, 200},
    {400, 120, 200, 320, 2, 20, 0.31415927f, 4.0f, 0.017453292f, 200},
    {400, 120, 200, 320, 2, 26, 0.24166098f, 4.0f, 0.017453292f, 200},
};
// In the last two rows the left period is twice the right one and the phase is half the right one,
// so a left circle starts midway between two right ones: with 90, 180 and 45, right at 0 and 90,
// left at 45.
const Chapter5BossPatternsA::Row042 Chapter5BossPatternsA::rows042[3] = {
    {100, 60, 200, 100, 2, 14,  6, 30, 10, 5.0f, 8.0f},
    { 90, 50, 180,  45, 3,  3, 12, 10,  6, 6.0f, 9.0f},
    { 70, 50, 140,  35, 3,  3, 12, 10,  6, 6.0f, 9.0f},
};
const Chapter5BossPatternsA::SweepRow Chapter5BossPatternsA::rows043[3] = {
    {400, 100, 200, 300, 6, 12, 0.5235988f,  2.5f, 0.034906585f, 200},
    {400, 100, 200, 300, 5, 14, 0.44879895f, 3.5f, 0.034906585f, 200},
    {300, 100, 150, 250, 5, 16, 0.3926991f,  5.0f, 0.034906585f, 200},
};
// Curl times curl age comes to pi in each row, such as 80 frames of 0.03926991, so a bullet has
// turned right round by the time it flies straight.
const Chapter5BossPatternsA::Row044 Chapter5BossPatternsA::rows044[3] = {
    {120, 40, 25, 2.0f * PI / 25.0f, 0.0f,        4.0f, 20, 2.0f * PI / 20.0f, 80, 0.03926991f, false},
    {120, 60, 30, 2.0f * PI / 30.0f, 0.10471976f, 5.8f, 30, 2.0f * PI / 30.0f, 80, 0.03926991f, false},
    { 90, 45, 50, 2.0f * PI / 50.0f, 0.0f,        8.6f, 30, 2.0f * PI / 30.0f, 60, 0.05235988f, true},
};
const Chapter5BossPatternsA::Row045 Chapter5BossPatternsA::rows045[3] = {
    {10, 0.62831855f},
    {17, 0.36959913f},
    {21, 0.2991993f},
};
const Chapter5BossPatternsA::Row046 Chapter5BossPatternsA::rows046[3] = {
    { 5, 0.15707964f, 5.0f, 10,  1, false},
    {18, 0.07853982f, 8.0f,  5, 20, false},
    {30, 0.06981317f, 8.0f,  5, 20, true},
};
// clang-format on

// Two invisible sources run diagonally in from the top corners, half a cycle apart, each leaving a flash and
// a ring of rice bullets on the firing frames; the rings turn one way for the first source, the other way
// for the second.
void Chapter5BossPatternsA::sweep(BarrageBoss& b, const SweepRow& k) {
    int c = b.frameCount;
    // Comes before the firing test so that moves need not fall on firing frames. The check for 0
    // must stay first, since a remainder by zero is undefined.
    if (k.moveEvery > 0 && c % k.moveEvery == 0) b.boss->moveRandom(50);
    if (c % k.fireEvery != 0) return;
    int u = c % k.cycle;
    for (int half = 0; half < 2; half++) {
        int s;
        if (half == 0) {
            if (u > k.firstEnd) continue;
            s = u;
        } else {
            if (u < k.secondStart || u > k.secondEnd) continue;
            s = u - k.secondStart;
        }
        // One random base angle serves the following rings of a sweep, which then differ by the
        // twist alone. Both sources can share the slot because their windows do not overlap in any
        // row.
        if (s == 0) b.work1[0] = randPlusMinus(PI);
        // A source covers 10 units a frame. At s = 74 it has run 740 units, which puts the first
        // one near x = 599, y = 435 and the second, mirrored, near x = 297.
        float run = (float)(10 * s);
        float x, y, twist;
        if (half == 0) {
            x = run * std::cos(SWEEP_IN_RIGHT);
            y = run * std::sin(SWEEP_IN_RIGHT);
            twist = (float)s * k.twistStep;
        } else {
            x = 896.0f + run * std::cos(SWEEP_IN_LEFT);
            y = run * std::sin(SWEEP_IN_LEFT);
            twist = -((float)s * k.twistStep);
        }
        BulletPrm p = K::shot(BulletType::Kome, half == 0 ? 0 : 2, 0, k.speed);
        for (int i = 0; i < k.ringSize; i++) K::fire(b, p, x, y, b.work1[0] + (float)i * k.ringStep + twist);
        K::sound(SeId::EnemyShot);
        b.effects->registerBulletEffect(x, y, 0);
    }
}

// Four launch circles spread out from the boss: the upper two throw spiralling sheets of raindrops every
// second; below half life the lower two add aimed bursts of barrier bullets.
void Chapter5BossPatternsA::barrage040(BarrageBoss& b, const Row040& k) {
    int c = b.frameCount;
    if (c == 0) {
        // The order of these four calls matters: the code below looks circles up by index, 0 and 1
        // for the sheets, 2 and 3 for the bursts.
        K::placeLauncher(b, -300, -50);
        K::placeLauncher(b, 300, -50);
        K::placeLauncher(b, -200, 50);
        K::placeLauncher(b, 200, 50);
    }
    if (c >= 60 && c % 60 == 0) {
        for (int L = 0; L < 2; L++) {
            float a = randPlusMinus(PI);  // drawn even if the circle were gone, so the sequence holds
            Launcher* l = K::launcherAt(b, (size_t)L);
            if (l == nullptr) continue;
            BulletPrm p = K::shot(BulletType::Ame, L == 0 ? 2 : 0, 0, 0);
            p.additive = 1;
            for (int j = 0; j < 10; j++) {
                for (int i = 0; i < k.sheetBullets; i++) {
                    // Both sheets turn the same way as i grows, but speed falls along the first
                    // and rises along the second, so they spiral in opposite senses. With 20
                    // bullets and a step of 0.05 the first runs from 6.0 to 5.05, the second from
                    // 5.0 to 5.95.
                    p.speed =
                        L == 0 ? 6.0f - (float)i * k.sheetSpeedStep : 5.0f + (float)i * k.sheetSpeedStep;
                    K::fire(b, p, l->x, l->y, a + (float)j * 0.62831855f + (float)i * k.sheetTurn);
                }
            }
            K::sound(SeId::EnemyShot);
        }
    }
    if (c >= 60 && b.boss->getHpPercent() < 50) {
        Launcher* l2 = K::launcherAt(b, 2);
        Launcher* l3 = K::launcherAt(b, 3);
        // A stored 0 counts as not aimed yet, so a phase that drops below half life in mid-period
        // aims at once. After that the aim is renewed only at the start of a period and held
        // through the burst.
        if (b.work1[0] == 0 || c % k.burstPeriod == 0) {
            if (l2 != nullptr) b.work1[0] = K::aimFrom(l2->x, l2->y);
            if (l3 != nullptr) b.work1[1] = K::aimFrom(l3->x, l3->y);
        }
        if (c % k.burstPeriod < k.burstLength) {
            for (int m = 0; m < 2; m++) {
                Launcher* l = m == 0 ? l2 : l3;
                if (l == nullptr) continue;
                BulletPrm p = K::shot(BulletType::Barrier, m == 0 ? 2 : 0, 1, k.burstSpeed);
                p.additive = 1;
                K::spread(b, p, l->x, l->y, b.work1[m], 20, 0.31415927f);
                K::sound(SeId::EnemyShotSmall);
            }
        }
    }
}

// Launch circles creep along the bottom from the right (and, lower in life, from the left), each spraying
// sparks straight up that flicker between harmful and harmless.
void Chapter5BossPatternsA::barrage042(BarrageBoss& b, const Row042& k) {
    int c = b.frameCount;
    if (c % k.rightPeriod == 0) {
        auto* l = new Launcher(896, 944, b.launcherImages[0]);
        l->angle = PI;
        l->speed = 1.5f;
        l->tag = 0;
        l->flag = true;
        b.launchers.push_back(l);
        K::sound(SeId::EnemyShotSmall);
    }
    if (b.boss->getHpPercent() <= k.leftBelow && c % k.leftPeriod == k.leftPhase) {
        auto* l = new Launcher(0, 944, b.launcherImages[0]);
        l->angle = 0;
        l->speed = 1.8f;
        l->tag = 1;
        l->flag = true;
        b.launchers.push_back(l);
        K::sound(SeId::EnemyShot);
    }
    for (Launcher* l : b.launchers) {
        if (l->count % 2 != 0) continue;
        // The timer counts up while the sparks are harmful and down while they are harmless, one
        // step per two counts. Past the soft limit each step may switch at random; past the hard
        // limit it must. With limits 3 and 12, steps 1 to 3 never switch, 4 to 12 may, and 13
        // does. The switch comes before the shot, so this frame's spark already uses the new flag.
        l->timer += l->flag ? 1 : -1;
        int n = l->timer;
        if (n > k.switchSoftUp || n < -k.switchSoftDown) {
            if (n > k.switchHardUp || n < -k.switchHardDown || RandomUpTo(k.switchChance) == 0) {
                l->timer = 0;
                l->flag = !l->flag;
            }
        }
        BulletPrm p =
            K::shot(BulletType::SparkBig, l->tag == 0 ? 0 : 2, 0, l->tag == 0 ? k.rightSpeed : k.leftSpeed);
        p.additive = 1;
        if (!l->flag) {
            p.alpha = 16;
            p.hittable = 0;
        }
        K::fire(b, p, l->x, l->y, -PatternKit::HALF_PI);
    }
}

// Twin rings of rice bullets that curl apart, with rings of big balls around the player's direction.
void Chapter5BossPatternsA::barrage044(BarrageBoss& b, const Row044& k) {
    int c = b.frameCount;
    int u = c % k.cycle;
    // Firing needs an even counter, and u == 0 must be one of those frames for the angles to be
    // renewed. That holds because all three cycle lengths are even; an odd one would miss every
    // second renewal.
    if (c % 2 == 0 && u < k.window) {
        if (u == 0) {
            b.work1[0] = Calculator::getInstance().getAngleToPlayer();
            b.work1[1] = randPlusMinus(PI);
        }
        float bx = K::bossX(b), by = K::bossY(b);
        for (int m = 0; m < 2; m++) {
            // The two rings leave on the same angles. Only the state, 0 or 1, separates them
            // later, when the loop below curls them in opposite directions.
            BulletPrm p = K::shot(BulletType::Kome, m == 0 ? 0 : 2, m, k.speed);
            p.additive = 1;
            K::turnedRing(b, p, bx, by, k.ringSize, k.ringStep, b.work1[1], k.ringOffset);
        }
        K::sound(SeId::EnemyShotSmall);
        // The extra limit matters on Hard, whose window is 45: balls leave at u = 0, 10, 20 and
        // 30, but not at 40.
        if (c % 10 == 0 && (!k.hard || u < 40)) {
            K::turnedRing(b, K::shot(BulletType::Odama, 2, 0, 2.0f), bx, by, k.ballCount, k.ballStep,
                          b.work1[0], 0);
        }
    }
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        if (p.state != 0 && p.state != 1) continue;
        if (p.count < k.curlAge) p.angle += p.state == 0 ? k.curl : -k.curl;
        // Ages 111 to 149 are 39 steps of 0.2, which takes rice bullets from 8.6 down to 0.8.
        if (k.hard && p.count >= 111 && p.count <= 149) p.speed -= 0.2f;
    }
}

// Short spiral bursts of rice-bullet rings, turning one way in the first window of each second and the
// other way in the second.
void Chapter5BossPatternsA::barrage045(BarrageBoss& b, const Row045& k) {
    int c = b.frameCount;
    if (c % 200 == 0) b.boss->moveRandom(50);
    int t = c % 60;
    for (int w = 0; w < 2; w++) {
        if (t < 30 * w || t > 30 * w + 20) continue;
        // Both windows open on a multiple of 30, so each burst draws its own base angle on its
        // first frame and keeps it for the other 20.
        if (c % 30 == 0) b.work1[0] = randPlusMinus(PI);
        float turn = (float)(c % 30) * 0.012566371f;
        if (w == 1) turn = -turn;
        BulletPrm p = K::shot(BulletType::Kome, w == 0 ? 2 : 0, 0, 4.0f);
        p.additive = 1;
        K::turnedRing(b, p, K::bossX(b), K::bossY(b), k.ringSize, k.ringStep, b.work1[0], turn);
        K::sound(SeId::EnemyShot);
    }
}

// A wheel of ninety beams turning about the boss for the whole phase, arcs of sparks, aimed streams of big
// balls and, on Hard, fast aimed rice rings.
void Chapter5BossPatternsA::barrage046(BarrageBoss& b, const Row046& k) {
    int count = b.frameCount;
    float bx = K::bossX(b), by = K::bossY(b);
    if (count == 0) {
        for (int i = 0; i < 90; i++) {
            // Ninety steps of 0.06981317 close the circle. Each beam starts 50 units out, points
            // away from the boss and has no speed of its own; the loop at the end moves it.
            float a = (float)i * 0.06981317f;
            BulletPrm p = K::shot(BulletType::Laser, i % 8, 0, 0);
            p.persistent = 1;
            K::fire(b, p, bx + 50.0f * std::cos(a), by + 50.0f * std::sin(a), a);
        }
        K::sound(SeId::EnemyShot);
    }
    if (count >= 60) {
        int c = count - 60;
        if (c % 4 == 0) {
            BulletPrm p = K::shot(BulletType::SparkSmall, 0, 1, k.arcSpeed);
            p.additive = 1;
            for (int h = 0; h < 2; h++) {
                for (int i = 0; i < k.arcSize; i++) {
                    float phi = (float)c * 0.017453292f + (float)i * k.arcStep + (float)h * PI;
                    p.color = i % 8;
                    K::fire(b, p, bx + 50.0f * std::cos(phi), by + 50.0f * std::sin(phi), phi);
                }
            }
            K::sound(SeId::EnemyShotSmall);
        }
        if (c % 180 == 0) b.work1[0] = Calculator::getInstance().getAngleToPlayer();
        // The aim taken at the start of each 180 frames holds for the whole stream. Frames
        // divisible by ballSkip stay empty, so a skip of 5 fires on 32 of the 40 frames.
        if (c % 180 < 40 && c % k.ballSkip != 0) {
            BulletPrm p = K::shot(BulletType::Odama, 0, 1, 3.0f);
            p.additive = 1;
            K::spread(b, p, bx, by, b.work1[0], k.ballCount, 0.31415927f);
            K::sound(SeId::EnemyShot);
        }
        if (k.fastRice) {
            if (c % 60 == 0) b.work1[1] = Calculator::getInstance().getAngleToPlayer();
            if (c % 60 <= 14) {
                BulletPrm p = K::shot(BulletType::Kome, 0, 2, 12.0f);
                p.additive = 1;
                K::spread(b, p, bx, by, b.work1[1], 45, 0.13962634f);
                K::sound(SeId::EnemyShotSmall);
            }
        }
    }
    // Turns position and heading by the same angle, one degree a frame, so the beams stay radial.
    // The body's other shots use states 1 and 2 to stay out of this; a new shot with state 0 would
    // be swept round with the wheel.
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        if (p.state != 0) continue;
        rotatePointInPlace(&p.x, &p.y, 0.017453292f, K::bossX(b), K::bossY(b));
        p.angle += 0.017453292f;
    }
}
