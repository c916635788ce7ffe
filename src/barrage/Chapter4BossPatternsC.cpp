#include "barrage/Chapter4BossPatternsC.h"

#include <cmath>

#include "app/BulletType.h"
#include "app/Helpers.h"
#include "app/SE.h"
#include "barrage/BarrageBoss.h"
#include "kit/random.h"
#include "play/Boss.h"
#include "play/Bullet.h"
#include "play/Launcher.h"

namespace {
using K = PatternKit;

// Pattern 35's volley from (x, y): one random twist, then rings of stars at speeds 4, 5, ...
void twistedRings(BarrageBoss& b, float x, float y, const Chapter4BossPatternsC::Sweep& s) {
    float twist = randPlusMinus(0.10471976f);
    float step = 2.0f * PI / (float)s.directions;
    for (int j = 0; j < s.directions; j++) {
        for (int i = 0; i < s.speeds; i++) {
            BulletPrm p = K::shot(BulletType::Star, j % 8, 0, (float)(i + 4));
            p.persistent = 1;
            K::fire(b, p, x, y, twist + (float)j * step);
            K::sound(SeId::EnemyShotSmall);
        }
    }
}

// Star colour of a broken rainbow bullet, by its state 1 .. 7.
constexpr int rainbowStarColor[8] = {0, 2, 3, 4, 6, 7, 0, 1};

// A still star left where a rainbow bullet broke; it speeds up by `push` on ages 60 .. 119.
void breakStar(BarrageBoss& b, const BulletPrm& from, float angle, float push) {
    BulletPrm p = K::shot(BulletType::Star, rainbowStarColor[from.state], 10, 0);
    p.work[0] = push;
    K::fire(b, p, from.x, from.y, angle);
    K::sound(SeId::EnemyShot);
}

// A star of the first cycle's break-up: its angle is drawn first, its push second.
void randomBreakStar(BarrageBoss& b, const BulletPrm& from) {
    float angle = randPlusMinus(PI);
    float push = 0.03f + randPlusMinus(0.01f);
    breakStar(b, from, angle, push);
}
}  // namespace

// clang-format off
const Chapter4BossPatternsC::Row035 Chapter4BossPatternsC::rows035[3] = {
    {{15, 20, 1}, {15, 20, 1}},
    {{11, 20, 2}, {11, 20, 2}},
    {{ 9, 15, 4}, {10, 10, 3}},
};
const Chapter4BossPatternsC::Row036 Chapter4BossPatternsC::rows036[3] = {
    {90,  8, 8.5f, 0.5f, 0.3926991f,  20},
    {50, 10, 9.0f, 0.5f, 0.31415927f, 35},
    {50, 12, 9.0f, 0.4f, 0.20943952f, 40},
};
const Chapter4BossPatternsC::Row037 Chapter4BossPatternsC::rows037[3] = {
    {20, 1},
    {20, 2},
    {22, 2},
};
const Chapter4BossPatternsC::Row038 Chapter4BossPatternsC::rows038[3] = {
    {5, 8.0f, 0.5f, OneOnCoin,       1, 0,          true,  0.15707964f},
    {2, 9.0f, 3.0f, One,             3, 2.0943952f, false, 0.12566371f},
    {1, 9.0f, 3.0f, OneAndOneOnDie,  4, HALF_PI,    false, 0.12566371f},
};
// clang-format on

// A source moves from 300 pixels left of the boss toward it, then another from 300 pixels right of it back
// toward it, both firing twisted star rings.
void Chapter4BossPatternsC::barrage035(BarrageBoss& b, const Row035& k) {
    int c = b.frameCount;
    if (c % 100 == 0) b.boss->moveRandom(60);
    int u = c % 240;
    if (u < 100 && c % k.first.period == 0)
        twistedRings(b, K::bossX(b) - 300 + (float)(3 * u), K::bossY(b), k.first);
    if (u >= 100 && u < 200 && c % k.second.period == 0)
        twistedRings(b, K::bossX(b) + 300 - (float)(3 * (u - 100)), K::bossY(b), k.second);
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        if (p.state == 0 && p.count == 240) p.persistent = 0;
    }
}

// Faint discs of fifty stars fly out and slow down; along each disc a solid arc runs around and around.
void Chapter4BossPatternsC::barrage036(BarrageBoss& b, const Row036& k) {
    int c = b.frameCount;
    if (c % 240 == 0) b.boss->moveRandom(50);
    if (c % k.period == 0) {
        float bx = K::bossX(b), by = K::bossY(b);
        float discStep = 2.0f * PI / (float)k.discs;
        for (int j = 0; j < k.discs; j++) {
            float v = k.speed + randPlusMinus(k.speedSpread);
            float a = (float)j * discStep + randPlusMinus(k.angleSpread);
            for (int i = 0; i < 50; i++) {
                BulletPrm p = K::shot(BulletType::Star, 0, i, v);
                p.alpha = 24;
                p.hittable = 0;
                float place = (float)i * PI / 25.0f;
                K::fire(b, p, bx + 100.0f * std::cos(place), by + 100.0f * std::sin(place), a);
                K::sound(SeId::EnemyShotSmall);
            }
        }
    }
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        if (p.state >= 100) continue;
        if (p.count < 75) p.speed -= 0.1f;
        int w = p.count % 150;
        if (w == (3 * p.state) % 150) {
            p.alpha = 255;
            p.hittable = 1;
        }
        if (w == (3 * p.state + k.solidLength) % 150) {
            p.alpha = 24;
            p.hittable = 0;
        }
    }
}

// Fast stars rain from random points along the boss's height in many directions and brake hard.
void Chapter4BossPatternsC::barrage037(BarrageBoss& b, const Row037& k) {
    int c = b.frameCount;
    if (c % 120 == 0) b.boss->moveRandom(50);
    if (c % 240 < 120 && c % 8 == 0) {
        float twist = randPlusMinus(0.10471976f);
        float step = 2.0f * PI / (float)k.directions;
        for (int j = 0; j < k.directions; j++) {
            for (int i = 0; i < k.speeds; i++) {
                float x = 448 + randPlusMinus(400);
                K::fire(b, K::shot(BulletType::Star, j % 8, 0, (float)(11 + i)), x, K::bossY(b),
                        twist + (float)j * step);
                K::sound(SeId::EnemyShotSmall);
            }
        }
    }
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        if (p.state == 0 && p.count < 100) p.speed -= 0.1f;
    }
}

// The survival card: three 1200-frame cycles of slanting rain, then seven launch circles that dive to the
// bottom left corner and rise in a curve laying a rainbow that later breaks into stars.
void Chapter4BossPatternsC::barrage038(BarrageBoss& b, const Row038& k) {
    int c = b.frameCount;
    if (c == 0) {
        b.boss->time.set(3600);
        b.boss->timeLimit = 3600;
    }
    int e = c % 1200;
    if (e == 1199) b.cycleCount += 1;
    if (b.cycleCount < 3) {
        if (e < 400 && e % k.rainPeriod == 0) {
            BulletPrm drop = K::shot(BulletType::Rain, 7, 0, 0);
            drop.persistent = 1;
            float x = (float)RandomUpTo(896);
            drop.speed = k.rainSpeed + randPlusMinus(k.rainSpread);
            K::fire(b, drop, x, -20, 1.8849556f);
            float y = (float)RandomUpTo(960);
            drop.speed = k.rainSpeed + randPlusMinus(k.rainSpread);
            K::fire(b, drop, 916, y, 1.8849556f);
            if (e == 0) K::sound(SeId::Rain);
        }
        if (e == 400) {
            for (int i = 0; i < 7; i++) {
                float x = (float)(20 + 16 * i);
                b.launchers.push_back(new Launcher(K::bossX(b), K::bossY(b), x - K::bossX(b),
                                                   940 - K::bossY(b), b.launcherImages[0]));
            }
        }
        if (e == 460) {
            // Only the circles still standing get their index; one that left the field is gone.
            for (int i = 0; i < 7; i++) {
                Launcher* l = K::launcherAt(b, (size_t)i);
                if (l == nullptr) break;
                l->angle = -HALF_PI;
                l->speed = 10.0f - 1.5f * (float)i / 7.0f;
                l->tag = i;
            }
            K::sound(SeId::Rainbow);
        }
        for (Launcher* l : b.launchers) {
            l->angle += 0.011219974f;
            if (l->speed == 0) continue;
            BulletPrm p = K::shot(BulletType::Rainbow, l->tag, l->tag + 1, 0);
            p.persistent = 1;
            p.additive = 1;
            K::fire(b, p, l->x, l->y, l->angle);
        }
        if (e == 610) K::deleteAllLaunchers(b);
    }
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        if (p.state == 0) {
            if (p.count == 60) p.persistent = 0;
        } else if (p.state >= 1 && p.state <= 7) {
            bool breaks = b.cycleCount == 0 ? c == 640 : (b.cycleCount <= 2 && p.count == 90);
            if (!breaks) continue;
            p.persistent = 0;
            p.alive = 0;
            BulletPrm from = p;
            if (b.cycleCount == 0) {
                if (k.firstBreak == OneOnCoin) {
                    if (RandomUpTo(1) == 0) randomBreakStar(b, from);
                } else {
                    randomBreakStar(b, from);
                    if (k.firstBreak == OneAndOneOnDie && RandomUpTo(2) == 0) randomBreakStar(b, from);
                }
            } else if (b.cycleCount == 1) {
                float turn = (float)c * 0.12566371f;
                for (int i = 0; i < k.secondStars; i++)
                    breakStar(b, from, (float)i * k.secondStep + turn - HALF_PI, 0.03f);
            } else if (!k.thirdOnEvenOnly || c % 2 == 0) {
                breakStar(b, from, (float)c * k.thirdTurn + from.x * 0.20943952f, 0.03f);
            }
        } else if (p.state == 10) {
            if (p.count >= 60 && p.count <= 119) p.speed += p.work[0];
            if (p.count >= 420) p.speed += 0.01f;
        }
    }
}
