#include "barrage/ExtraBossPatternsD.h"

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

// n charms on a circle of radius r around the boss, all flying in one direction.
void charmCircle(BarrageBoss& b, const BulletPrm& p, int n, float r, float direction) {
    float bx = K::bossX(b), by = K::bossY(b);
    for (int i = 0; i < n; i++) {
        float a = ((float)i * 2 * PI) / (float)n;
        K::fire(b, p, bx + r * std::cos(a), by + r * std::sin(a), direction);
    }
}

// Aimed charms (state 1) that reach a side wall turn toward the player once and lose their persistence.
void turnAtWalls(BarrageBoss& b, float wallSpeed) {
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        if (p.state != 1 || !(p.x < 20 || p.x > 876)) continue;
        p.angle = K::aimFrom(p.x, p.y);
        p.persistent = 0;
        p.state = 2;
        if (wallSpeed >= 0) p.speed = wallSpeed;
    }
}
}  // namespace

// clang-format off
const ExtraBossPatternsD::Row070 ExtraBossPatternsD::rows070[2] = {
    {18, 25, PI / 3, 120,  -1,  75, 2.5f},
    { 5, 50, PI / 6,  90, 240, 100, -1},
};
const ExtraBossPatternsD::Row071 ExtraBossPatternsD::rows071[2] = {
    {22, 22, 1.5f, 2.5, true},
    {13,  9, 2.0f, 3.0, false},
};
const ExtraBossPatternsD::Row072 ExtraBossPatternsD::rows072[2] = {
    {70, 125, true,  120, false},
    {16, 100, false,   0, true},
};
const ExtraBossPatternsD::Row073 ExtraBossPatternsD::rows073[2] = {
    {FrameSet(0, 400),      30, 3.5f},
    {FrameSet(0, 266, 533), 15, 5.0f},
};
const ExtraBossPatternsD::Row074 ExtraBossPatternsD::rows074[2] = {
    {false, 50, 30, 20, 4.0f, 26, 5.0f, 3.5f},
    {true,  38, 19, 36, 5.0f, 36, 6.0f, 5.0f},
};
// clang-format on

// Circles of charms fly off side by side in a turning direction; circles of persistent charms set off 45
// degrees to either side of the player and turn toward it at a side wall.
void ExtraBossPatternsD::barrage070(BarrageBoss& b, const Row070& k) {
    int c = b.frameCount;
    if (c == 0) b.angle = -HALF_PI;
    if (c % 120 == 0) b.boss->moveRandom(150);
    if (c % k.circlePeriod == 0) {
        charmCircle(b, K::shot(BulletType::Ofuda, 0, 0, 5.0f), 8, k.circleRadius, b.angle);
        K::sound(SeId::EnemyShot);
        b.angle += k.turn;
    }
    if (c % k.aimedPeriod == 0 && c > k.aimedAfter) {
        float aim = K::aimFromBoss(b);
        BulletPrm p = K::shot(BulletType::Ofuda, 2, 1, 5.0f);
        p.persistent = 1;
        charmCircle(b, p, 16, k.aimedRadius, aim + 0.7853982f);
        charmCircle(b, p, 16, k.aimedRadius, aim - 0.7853982f);
    }
    turnAtWalls(b, k.wallSpeed);
}

// Sparks hang at the top; ring bullets rain down and rise up, one kind solid and the other a ghost, swapping
// every 300 frames; the sparks blink before and at each swap.
void ExtraBossPatternsD::barrage071(BarrageBoss& b, const Row071& k) {
    int c = b.frameCount;
    if (c == 0) {
        for (int s = 0; s < 3; s++) {
            BulletPrm p = K::shot(BulletType::SparkBig, 0, s + 2, 5.0f);
            p.hittable = 0;
            K::fire(b, p, K::bossX(b) - 200 + 200 * (float)s, -10, HALF_PI);
        }
    }
    if (c < 30) return;
    int period = k.periodHigh;
    if (k.periodHigh != k.periodLow && b.boss->getHpPercent() <= 60) period = k.periodLow;
    if (c % period == 0) {
        int m = c % 600;
        bool firstHalf = m < 300;
        for (int kind = 0; kind < 2; kind++) {
            for (int n = 0; n < 3; n++) {
                BulletPrm p = K::shot(BulletType::Ring, kind == 0 ? 0 : 2, kind, 0);
                float x = (float)RandomUpTo(896);
                float drawn = randPlusMinus(k.spread);
                p.speed = k.baseInDouble ? (float)((double)drawn + k.base) : drawn + (float)k.base;
                bool solid = kind == 0 ? firstHalf : !firstHalf;
                p.hittable = solid ? 1 : 0;
                p.alpha = solid ? 255.0f : 64.0f;
                K::fire(b, p, x, kind == 0 ? -10.0f : 970.0f, kind == 0 ? HALF_PI : -HALF_PI);
                K::sound(SeId::EnemyShot);
            }
        }
    }
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        if (p.state == 0 || p.state == 1) {
            if (c % 300 == 0) {
                bool solid = (c / 300) % 2 == 1 ? p.state == 1 : p.state == 0;
                p.hittable = solid ? 1 : 0;
                p.alpha = solid ? 255.0f : 64.0f;
            }
        } else if (p.state >= 2 && p.state <= 4) {
            if (p.speed > 0) K::addDouble(p.speed, -0.1);
            if (p.speed < 0) p.speed = 0;
            if ((p.state == 2 && c % 300 == 240) || (p.state == 3 && c % 300 == 270)) {
                p.color = (p.color + 1) % 2;
                K::sound(SeId::Freeze);
            } else if (p.state == 4 && c % 300 == 0) {
                p.color = (p.color + 1) % 2;
                K::sound(SeId::Laser);
            }
        }
    }
}

// Like pattern 70 with bigger circles every 10 frames (Easy: seventy persistent charms that last through
// their first 120 frames off the field) and, on Normal, aimed circles that turn at the side walls.
void ExtraBossPatternsD::barrage072(BarrageBoss& b, const Row072& k) {
    int c = b.frameCount;
    if (c == 0) b.angle = -HALF_PI;
    if (c % 120 == 0) b.boss->moveRandom(150);
    if (c % 10 == 0) {
        BulletPrm p = K::shot(BulletType::Ofuda, 0, 0, 5.0f);
        p.persistent = k.persistent ? 1 : 0;
        charmCircle(b, p, k.bullets, k.radius, b.angle);
        K::sound(SeId::EnemyShot);
        b.angle += PI / 6;
    }
    if (k.aimedCircles) {
        if (c % 90 == 0 && c > 240) {
            BulletPrm p = K::shot(BulletType::Ofuda, 2, 1, 5.0f);
            p.persistent = 1;
            charmCircle(b, p, 16, 150, K::aimFromBoss(b));
        }
        turnAtWalls(b, -1);
    }
    if (k.persistent) {
        for (Bullet* bullet : b.bullets)
            if (bullet->prm.count > k.releaseAge) bullet->prm.persistent = 0;
    }
}

// Launchers appear one after another at the top centre and run around the middle of the field, each firing
// aimed five-way stars of charms.
void ExtraBossPatternsD::barrage073(BarrageBoss& b, const Row073& k) {
    int c = b.frameCount;
    if (k.launchAt.has(c)) {
        b.angle = 0;
        b.launchers.push_back(new Launcher(448, 100, 0, 0, b.launcherImages[0]));
        K::sound(SeId::EnemyShot);
    }
    for (Launcher* l : b.launchers) {
        if (l->count <= 30) continue;
        float a = (float)(l->count - 30) * 0.007853982f - HALF_PI;
        l->x = 380 * std::cos(a) + 448;
        l->y = 380 * std::sin(a) + 480;
        if (l->count % k.volleyPeriod == 0) {
            float aim = K::aimFrom(l->x, l->y);
            for (int s = 0; s < 5; s++)
                K::fire(b, K::shot(BulletType::Ofuda, s == 0 ? 2 : 0, 0, k.speed), l->x, l->y,
                        aim + (float)s * 1.2566371f);
            K::sound(SeId::EnemyShot);
        }
    }
}

namespace {
// A ring of charms on a circle of 100 around the boss, flying inward through it.
void inwardRing(BarrageBoss& b, int n, float speed, int layer) {
    double base = (double)randZeroTo(PI);
    BulletPrm p = K::shot(BulletType::Ofuda, layer, layer, speed);
    for (int i = 0; i < n; i++) {
        double a = (double)(((float)i * 2 * PI) / (float)n) + base;
        float x = (float)((double)K::bossX(b) + 100 * std::cos(a));
        float y = (float)((double)K::bossY(b) + 100 * std::sin(a));
        K::fire(b, p, x, y, (float)(a + (double)PI));
    }
    K::sound(SeId::EnemyShot);
}
}  // namespace

// Rings of charms around the boss fly inward through it, brake to a standstill, wait a second and shoot off
// again turned 30 degrees one way or the other by layer.
void ExtraBossPatternsD::barrage074(BarrageBoss& b, const Row074& k) {
    int c = b.frameCount;
    int period = k.period, offsetB = k.offsetB;
    if (k.lifeSchedule && b.boss->getHpPercent() <= 60) {
        period = 28;
        offsetB = 14;
    }
    if (c % period == 0) inwardRing(b, k.bulletsA, k.speedA, 0);
    if ((c + offsetB) % period == 0) inwardRing(b, k.bulletsB, k.speedB, 1);
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        if (p.state > 3) continue;
        if (p.state == 0 || p.state == 1) {
            K::addDouble(p.speed, -0.03);
            if (p.speed <= 0) {
                p.speed = 0;
                p.count = 0;
                p.state += 2;
            }
        } else if (p.count > 60) {
            p.speed = k.relaunchSpeed;
            p.angle += (float)(p.state == 2 ? 1 : -1) * PI / 6;
            p.state += 2;
        }
    }
}
