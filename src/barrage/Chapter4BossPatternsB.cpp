#include "barrage/Chapter4BossPatternsB.h"

#include <cmath>

#include "app/BulletType.h"
#include "app/Helpers.h"
#include "app/SE.h"
#include "barrage/BarrageBoss.h"
#include "kit/random.h"
#include "play/Boss.h"
#include "play/Bullet.h"
#include "play/BulletEffectRegistable.h"

namespace {
using K = PatternKit;

// One volley of faint, fast star fans from the boss: the rotation is drawn first, then one colour per fan.
void dimVolley(BarrageBoss& b, const Chapter4BossPatternsB::DimVolley& v, float speed) {
    float base = randPlusMinus(PI);
    float fanStep = v.fanStep != 0 ? v.fanStep : 2.0f * PI / (float)v.fans;
    float bx = K::bossX(b), by = K::bossY(b);
    for (int j = 0; j < v.fans; j++) {
        BulletPrm p = K::shot(BulletType::Star, RandomUpTo(7), 0, speed);
        p.alpha = 64;
        for (int i = 0; i < v.stars; i++) {
            K::fire(b, p, bx, by, base + (float)j * fanStep + (float)i * v.starStep);
            K::sound(SeId::EnemyShotSmall);
        }
    }
}

// Runs the six spoke timers of pattern 34 through their on and off draws, timer 0 first.
void runTimers(float* timers, const Chapter4BossPatternsB::TimerRule& r) {
    for (int i = 0; i < 6; i++) {
        float& t = timers[i];
        if (t <= (float)-r.onAfter) {
            int draw = RandomUpTo(r.onRange);
            if (draw == 0 || (r.forceOnAt != 0 && t <= (float)-r.forceOnAt)) t = 1;
        } else if (t > (float)r.offAfter) {
            int draw = RandomUpTo(r.offRange);
            if (draw == 0 || t > (float)r.offForcedAfter) t = 0;
        }
    }
}

// Spoke stars j = first .. last at theta = j * step + turn, 800 pixels out, flying in towards the boss;
// solid while timer j is on, a ghost while it is off.
void spokes(BarrageBoss& b, int first, int last, float step, float turn, int color, int state, float speed) {
    float bx = K::bossX(b), by = K::bossY(b);
    for (int j = first; j <= last; j++) {
        float theta = (float)j * step + turn;
        BulletPrm p = K::shot(BulletType::Star, color, state, speed);
        p.persistent = 1;
        if (b.work4[j] <= 0) {
            p.alpha = 24;
            p.hittable = 0;
        }
        K::fire(b, p, bx + 800.0f * std::cos(theta), by + 800.0f * std::sin(theta), theta);
        K::sound(SeId::EnemyShotSmall);
    }
}
}  // namespace

// clang-format off
const Chapter4BossPatternsB::Row031 Chapter4BossPatternsB::rows031[3] = {
    {4, HALF_PI,    0.20943952f, 3, 0.47f,  8, -0.26f, 1, 10, BulletType::Tama,  4},
    {4, HALF_PI,    0.15707964f, 3, 0.47f,  8, -0.26f, 6, 16, BulletType::Odama, 4},
    {8, 0.7853982f, 0.12566371f, 5, 0.47f, 11, -0.66f, 8, 18, BulletType::Odama, 2},
};
const Chapter4BossPatternsB::Row032 Chapter4BossPatternsB::rows032[3] = {
    {{50, 0, 11, 0, 8, 0.03141593f}, true,  {50, 25,  2, 2.0943952f,  5, 0.017453292f},
     10.8f, 60, 180, 2.5f, 0.2f, Double},
    {{50, 0, 15, 0, 9, 0.02094395f}, true,  {40, 20, 10, 0.62831855f, 9, 0.02094395f},
     10.8f, 60, 180, 2.5f, 0.2f, Double},
    {{40, 0, 20, 0, 9, 0.02094395f}, false, {1, 0, 0, 0, 0, 0},
     21.4f, 75, 120, 3.0f, 0.4f, Third},
};
const Chapter4BossPatternsB::Row033 Chapter4BossPatternsB::rows033[3] = {
    { 90, 15, 6.6666665f, 20, 2, 1},
    {120, 10, 5.0f,       30, 2, 1},
    {120,  9, 5.0f,       20, 3, 0.7f},
};
const Chapter4BossPatternsB::Row034 Chapter4BossPatternsB::rows034[3] = {
    {66, {50, 15, 0, 10, 20, 50}, true,  0, 2, 2.0943952f, 3, 5, 2.0943952f,
         {30, 15, 0, 15, 15, 50}, 3, 5, 2.0943952f, -5.0f, -5.0f, 33, 4,  HALF_PI,     PI / 4, 30},
    {60, {35, 15, 50, 10, 15, 35}, false, 0, 3, HALF_PI,    2, 5, HALF_PI,
         {30, 15, 0, 20, 20, 46}, 3, 5, 2.0943952f, -6.5f, -6.5f, 35, 12, 0.48332196f, PI / 10, 40},
    {66, {40, 15, 0, 15, 15, 35}, false, 0, 3, HALF_PI,    1, 5, 1.2566371f,
         {20, 12, 35, 15, 15, 32}, 1, 5, 1.2566371f, -6.0f, -8.0f, 33, 12, PI / 6,      PI / 10, 42},
};
// clang-format on

// Star wedges in four (eight) directions, five volleys to a burst, and twice a cycle rings of balls. The ring
// set does not depend on the window, so it is laid once per window: three coincident copies.
void Chapter4BossPatternsB::barrage031(BarrageBoss& b, const Row031& k) {
    int c = b.frameCount;
    if (c % 120 == 0) b.boss->moveRandom(50);
    int t = c % 360;
    const int windows[3] = {5, 55, 105};
    BulletPrm star = K::shot(BulletType::Star, 0, 0, 0);
    for (int w : windows) {
        if (c % 180 == 0) b.work1[0] = K::angleToPlayer(b);
        if (K::run(t, w - 5, 5, 5))
            K::wedgeVolley(b, star, K::bossX(b), K::bossY(b), b.work1[0], k.directions, k.directionStep, 9,
                           k.bulletStep, 1, k.openFirst, k.openPerBullet, 0);
        if (t == 0 || t == 180) {
            float step = 2.0f * PI / (float)k.ringBullets;
            for (int r = 0; r < k.rings; r++) {
                BulletPrm p = K::shot(k.ringType, 0, 0, (float)r + k.ringFirstSpeed);
                for (int i = 0; i < k.ringBullets; i++) {
                    K::fire(b, p, K::bossX(b), K::bossY(b), b.work1[0] - (float)i * step);
                    K::sound(SeId::EnemyShotSmall);
                }
            }
        }
        if (K::run(t, w + 175, 5, 5))
            K::wedgeVolley(b, star, K::bossX(b), K::bossY(b), b.work1[0], k.directions, k.directionStep, 9,
                           k.bulletStep, 1, k.closeFirst, k.closePerBullet, 0);
    }
}

// Faint, fast star fans brake hard and turn solid; below a share of the boss's life slow rings of big balls
// roll out and kick every solid star they pass into a random direction.
void Chapter4BossPatternsB::barrage032(BarrageBoss& b, const Row032& k) {
    int c = b.frameCount;
    if (c % k.first.period == k.first.phase) dimVolley(b, k.first, k.dimSpeed);
    if (k.second && b.boss->getHpPercent() < 60 && c % k.secondVolley.period == k.secondVolley.phase)
        dimVolley(b, k.secondVolley, k.dimSpeed);
    if (b.boss->getHpPercent() < k.ballsBelow && c % k.ballPeriod == 0) {
        float a = K::angleToPlayer(b);
        BulletPrm p = K::shot(BulletType::Odama, 0, 1, k.ballSpeed);
        for (int i = 0; i < 10; i++) K::fire(b, p, K::bossX(b), K::bossY(b), a + (float)i * (PI / 5));
    }
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        if (p.state == 0) {
            if (p.count < 50) p.speed -= k.braking;
            if (p.count == 50) p.alpha = 255;
        } else if (p.state == 1) {
            K::kickNear(b, p.x, p.y, 2916, 0, 50, [&](BulletPrm& q) {
                q.state = 2;
                if (k.kick == Double)
                    q.speed *= 2;
                else
                    q.speed /= 3;
                q.angle = randPlusMinus(PI);
            });
        } else if (p.state == 2 && k.kick == Third) {
            p.speed += 0.005f;
        }
    }
}

// A source sweeps sideways through the boss's height, firing rings of stars turned toward the player.
void Chapter4BossPatternsB::barrage033(BarrageBoss& b, const Row033& k) {
    int c = b.frameCount;
    if (c % 120 == 0) b.boss->moveRandom(60);
    int u = c % 240;
    if (u >= k.sweepLength || c % k.period != 0) return;
    float a = K::angleToPlayer(b);
    float x = K::bossX(b) - 300 + (float)u * k.sourceStep, y = K::bossY(b);
    float step = 2.0f * PI / (float)k.directions;
    for (int j = 0; j < k.directions; j++) {
        for (int i = 0; i < k.speeds; i++) {
            K::fire(b, K::shot(BulletType::Star, j % 8, 0, 4 + (float)i * k.speedStep), x, y,
                    a + (float)j * step);
            K::sound(SeId::EnemyShotSmall);
        }
    }
}

// The boss drops lower; stars stream in along rotating spokes that flicker between solid and ghost. Below a
// share of life the field is cleared once and faster spokes follow, later random bursts of rice bullets.
void Chapter4BossPatternsB::barrage034(BarrageBoss& b, const Row034& k) {
    int c = b.frameCount;
    if (c == 0) b.boss->moveTo(K::bossX(b), K::bossY(b) + 150, 50);
    for (int i = 0; i < 6; i++) b.work4[i] += b.work4[i] > 0 ? 1.0f : -1.0f;
    float h = b.boss->getHpPercent();
    if (h >= k.secondBelow) {
        runTimers(b.work4, k.firstTimers);
        if (c > 50 && (!k.oddCountsOnly || c % 2 == 1)) {
            const float turn = 0.0069813174f;  // pi / 450 a frame
            spokes(b, k.setAFirst, k.setALast, k.setAStep, (float)c * turn, 0, 0, -2.5f);
            spokes(b, k.setBFirst, k.setBLast, k.setBStep, -((float)c * turn), 2, 0, -2.5f);
        }
    } else {
        if (!b.flag) {
            for (Bullet* bullet : b.bullets) b.effects->registerDisappearEffect(bullet->prm.x, bullet->prm.y);
            K::deleteAllBullets(b);
            b.flag = true;
        }
        runTimers(b.work4, k.secondTimers);
        if (c % 2 == 0) {
            spokes(b, 0, 3, HALF_PI, (float)c * 0.013172297f, 0, 1, k.speedA);
            spokes(b, k.setB2First, k.setB2Last, k.setB2Step, -((float)c * 0.009863714f), 2, 1, k.speedB);
        }
        if (h < k.riceBelow && c % 30 == 0) {
            for (int i = 0; i < k.rice; i++) {
                float angle = (float)i * k.riceStep + randPlusMinus(k.riceSpread);
                float speed = 2.5f + randPlusMinus(1.0f);
                K::fire(b, K::shot(BulletType::Kome, 0, 4, speed), K::bossX(b), K::bossY(b), angle);
                K::sound(SeId::EnemyShot);
            }
        }
    }
    float bx = K::bossX(b), by = K::bossY(b);
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        if (p.state == 0) {
            if (p.count < k.speedUpUntil) p.speed -= 0.2f;
            if (p.count == 180) p.persistent = 0;
        } else if (p.state == 1) {
            if (p.count == 120) p.persistent = 0;
        }
        if (p.state == 0 || p.state == 1) {
            float dx = p.x - bx, dy = p.y - by;
            if (dx * dx + dy * dy < 1600) p.alive = 0;
        }
    }
}
