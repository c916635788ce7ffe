/*
 * Drives five boss bullet patterns from the clock b.frameCount: a remainder test on the count
 * decides when each volley starts, and a row of constants sets its timing, speed and size.
 * Whatever must last between calls sits in b.angle, in the launchers and in each bullet's own
 * state, count and color. Patterns that steer bullets after firing loop over b.bullets at the end
 * of the call and use the state given at the shot to tell the kinds apart. Frame 0 sets up
 * launchers or the starting angle, so a pattern that uses them has to see that frame first.
 */
#include "barrage/ExtraBossPatternsB.h"

#include <cmath>

#include "app/BulletType.h"
#include "app/Helpers.h"
#include "app/SE.h"
#include "barrage/BarrageBoss.h"
#include "kit/random.h"
#include "play/Boss.h"
#include "play/Bullet.h"
#include "play/Calculator.h"
#include "play/IPlayerInfoGettable.h"
#include "play/Launcher.h"

namespace {
using K = PatternKit;

}  // namespace

// clang-format off
const ExtraBossPatternsB::Row060 ExtraBossPatternsB::rows060[2] = {
    {false, 48, 24, 2 * PI, 24},
    {true,  60, 32, PI,     16},
};
const ExtraBossPatternsB::Row061 ExtraBossPatternsB::rows061[2] = {
    {50, 4.0f, false, 130, 4.5f, 140, PI / 80, 4.5f, 35},
    {30, 5.0f, true,  100, 6.0f, 120, PI / 30, 6.5f, 15},
};
const ExtraBossPatternsB::Row062 ExtraBossPatternsB::rows062[2] = {
    {4, 35},
    {6, 22},
};
const ExtraBossPatternsB::Row063 ExtraBossPatternsB::rows063[2] = {
    {15, 4.0f, BulletType::Kome,  2, BulletType::Yosei, 0, 640},
    { 6, 5.0f, BulletType::Yosei, 0, BulletType::Kome,  2, 720},
};
const ExtraBossPatternsB::Row064 ExtraBossPatternsB::rows064[2] = {
    {180, 2.5f, 25, SeId::EnemyShotSmall, 4, false},
    { 60, 4.0f, 10, SeId::EnemyShot,      8, true},
};
// clang-format on

// Launchers beside the boss mark where many-coloured rings burst, alternate bullets fast and slow; aimed rice
// fans between them on Normal.
void ExtraBossPatternsB::barrage060(BarrageBoss& b, const Row060& k) {
    int c = b.frameCount;
    float a = K::aimFromBoss(b);
    if (c == 0) {
        K::placeLauncher(b, -200, 0);
        K::placeLauncher(b, 200, 0);
        return;
    }
    if (c < 30) return;
    // Fans leave at remainders 0, 10 up to 120 of each 160 frames, 13 in all, then a gap of 40
    // frames follows.
    if (k.aimedFans && c % 10 == 0 && c % 160 < 130) {
        BulletPrm p = K::shot(BulletType::Kome, 0, 0, 6.0f);
        for (int i = 0; i < 7; i++) {
            // Steps of 6 degrees starting 18 degrees before the aim, so bullet i = 3 flies
            // straight at the player.
            K::fire(b, p, K::bossX(b), K::bossY(b), (float)i * PI / 30 + (a - PI / 10));
            K::sound(SeId::EnemyShot);
        }
    }
    if (c % k.ringPeriod == 0) {
        for (int side = -1; side <= 1; side += 2) {
            for (int n = 0; n < k.ringBullets; n++) {
                // Colour and speed both follow n, so each colour has a single speed and the ring
                // parts into a slow and a fast one.
                BulletPrm p = K::shot(BulletType::Yosei, n % 8, 1, n % 2 == 0 ? 2.0f : 4.0f);
                // The origin is worked out from the boss, not read from the launchers, so the 200
                // here must match the offsets used at frame 0. The angle is the boss's aim too, so
                // bullet 0 flies parallel to the line from boss to player.
                K::fire(b, p, K::bossX(b) + (float)side * 200, K::bossY(b),
                        (float)n * k.ringArc / k.ringDivisor + a);
                K::sound(SeId::EnemyShot);
            }
        }
    }
}

// Two launchers swing around the boss on a flat ellipse: random rings, falling beam bullets, spark fans and
// accelerating barrier bullets from them, aimed big-ball trios from the boss.
void ExtraBossPatternsB::barrage061(BarrageBoss& b, const Row061& k) {
    int c = b.frameCount;
    if (c == 0) {
        K::placeLauncher(b, -300, 0);
        K::placeLauncher(b, 300, 0);
        b.angle = 0;
    }
    if (c < 30) return;
    Launcher* pair[2] = {K::launcherAt(b, 0), K::launcherAt(b, 1)};
    float s = b.angle;
    if (pair[0] != nullptr) {
        // The height runs at one and a half times the angle of the sideways swing, so the path
        // closes only after two swings, 720 frames at one degree each.
        pair[0]->x = 300 * std::cos(s) + K::bossX(b);
        pair[0]->y = 30 * std::sin(s * 3 * 0.5f) + K::bossY(b);
    }
    if (pair[1] != nullptr) {
        // Adding PI to both angles negates both offsets, which keeps this launcher opposite the
        // first one through the boss.
        pair[1]->x = 300 * std::cos(s + PI) + K::bossX(b);
        pair[1]->y = 30 * std::sin(s * 3 * 0.5f + PI) + K::bossY(b);
    }
    if (c % k.ringPeriod == 0) {
        float base = (float)RandomUpTo(360) * 2 * PI / 360;
        BulletPrm p = K::shot(BulletType::Yosei, 3, 0, k.ringSpeed);
        for (int g = 0; g < 6; g++) {
            // Both launchers share the one random base, so their six-way rings are parallel
            // copies.
            float dir = (float)((double)((float)g * 2 * PI / 6) + (double)base);
            for (Launcher* l : pair)
                if (l != nullptr) K::fire(b, p, l->x, l->y, dir);
        }
        K::sound(SeId::EnemyShot);
    }
    if (k.fallingBeams && c % 50 == 0) {
        BulletPrm p = K::shot(BulletType::Laser, 2, 1, 3.0f);
        for (Launcher* l : pair)
            if (l != nullptr) K::fire(b, p, l->x, l->y, HALF_PI);
        K::sound(SeId::Laser);
    }
    if (c % k.sparkPeriod == 0) {
        BulletPrm p = K::shot(BulletType::SparkBig, 0, 2, k.sparkSpeed);
        // Each launcher takes its own aim; g = 0 to 4 gives -45, -22.5, 0, 22.5 and 45 degrees off
        // it.
        for (int g = 0; g < 5; g++)
            for (Launcher* l : pair)
                if (l != nullptr)
                    K::fire(b, p, l->x, l->y, K::aimFrom(l->x, l->y) - PI / 4 + (float)g * PI / 8);
        K::sound(SeId::EnemyShot);
    }
    if (c % k.ballPeriod == 0) {
        // Starting one spacing before the aim puts the middle ball, i = 1, on the player.
        float first = K::aimFromBoss(b) - k.ballSpacing;
        BulletPrm p = K::shot(BulletType::Odama, 0, 4, k.ballSpeed);
        for (int i = 0; i < 3; i++) K::fire(b, p, K::bossX(b), K::bossY(b), (float)i * k.ballSpacing + first);
        K::sound(SeId::EnemyShot);
    }
    // The first shot is the first multiple of the period from 120 on: frame 140 for a period of
    // 35, frame 120 for 15.
    if (c >= 120 && c % k.barrierPeriod == 0) {
        BulletPrm p = K::shot(BulletType::Barrier, 5, 3, 3.0f);
        for (Launcher* l : pair)
            if (l != nullptr) K::fire(b, p, l->x, l->y, K::aimFrom(l->x, l->y));
        K::sound(SeId::EnemyShot);
    }
    // State 3 is given only to the barrier bullets above, so the other kinds keep their speed.
    for (Bullet* bullet : b.bullets)
        if (bullet->prm.state == 3) K::addDouble(bullet->prm.speed, 0.01);
    b.angle += 0.017453292f;
}

// Eight-way spokes of bullets in steps of colour brake to a stop and break away at three speeds, swinging
// aside and curling; faster volleys below half life on Normal.
void ExtraBossPatternsB::barrage062(BarrageBoss& b, const Row062& k) {
    int c = b.frameCount;
    // The aim is taken once; later volleys turn from this angle and do not follow the player.
    if (c == 0) b.angle = K::aimFromBoss(b);
    if (c < 30) return;
    // The Easy row holds 35 as well, so only Normal speeds up, to 22.
    int period = b.boss->getHpPercent() > 50 ? 35 : k.lowLifePeriod;
    if (c % period == 0) {
        // Divides by 30, not by the period, so the colour shift is uneven: at period 35, frame 175
        // gives 5 and frame 210 gives 7.
        int v = c / 30;
        for (int i = 0; i < 8; i++) {
            int color = (v + i) % 8;
            // The bullets of a spoke start identical and fly on top of each other; only the state
            // j separates them later.
            for (int j = 0; j < k.perSpoke; j++) {
                K::fire(b, K::shot(BulletType::Yosei, color, j, 6.0f), K::bossX(b), K::bossY(b),
                        (float)i * PI / 4 + b.angle);
                K::sound(SeId::EnemyShot);
            }
        }
        b.angle += 0.08726647f;
    }
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        bool even = p.state % 2 == 0;
        // Braking from 6.0 by 0.05 takes 120 steps, so the bullets have all but stopped when the
        // next branch relaunches them.
        if (p.count < 120) {
            K::addDouble(p.speed, -0.05);
        } else if (p.count == 120) {
            // States 0 and 1 get speed 2, 2 and 3 get 4, 4 and 5 get 6. Even states swing 30
            // degrees one way, odd ones the other, and the later curl keeps the same sign.
            p.speed = (float)((p.state / 2 + 1) * 2);
            p.angle += even ? 0.5235988f : -0.5235988f;
        } else {
            p.angle += even ? 0.0029088822f : -0.0029088822f;
        }
    }
}

// Bullets drop from the top edge, stop low in the field, wait a second and set off again, speeding up; the
// rice bullets among them first turn toward the player.
void ExtraBossPatternsB::barrage063(BarrageBoss& b, const Row063& k) {
    int c = b.frameCount;
    if (c % k.period == 0) {
        for (int n = 0; n < 3; n++) {
            float x = (float)RandomUpTo(896);
            BulletPrm p = n == 0 ? K::shot(k.firstType, k.firstColor, 0, k.speed)
                                 : K::shot(k.otherType, k.otherColor, 0, k.speed);
            K::fire(b, p, x, 0, HALF_PI);
            K::sound(SeId::EnemyShot);
        }
    }
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        // States run from 0 falling to 1 waiting to 2 leaving. The count is reset so that the wait
        // below is measured from the stop, not from the shot.
        if (p.state == 0 && p.y > k.stopLine) {
            p.state = 1;
            p.speed = 0;
            p.count = 0;
        }
        if (p.state == 1 && p.count > 60) {
            p.state = 2;
            // Colour 2 stands for the rice bullets, which holds because both rows pair Kome with 2
            // and Yosei with 0. The others leave along their old downward course.
            if (p.color == 2) p.angle = K::aimFrom(p.x, p.y);
        }
        if (p.state == 2) K::addDouble(p.speed, 0.01);
    }
}

// The boss wanders; random-turned rings; bullets creep in from the left edge level with the player and from
// the top edge above it, accelerate, and from frame 600 bounce back once off the right (and bottom) edge.
void ExtraBossPatternsB::barrage064(BarrageBoss& b, const Row064& k) {
    int c = b.frameCount;
    if (c % 300 == 0 && c != 0) b.boss->moveRandom(100);
    if (c % k.ringPeriod == 0) {
        float base = (float)RandomUpTo(360) * 2 * PI / 360;
        BulletPrm p = K::shot(BulletType::Yosei, 2, 0, k.ringSpeed);
        for (int i = 0; i < 6; i++) {
            K::fire(b, p, K::bossX(b), K::bossY(b), (float)i * PI / 3 + base);
            K::sound(SeId::EnemyShot);
        }
    }
    if (c % k.sidePeriod == 0) {
        // Both side bullets start at speed 0 and move only through the acceleration below, which
        // their nonzero state lets them reach; ring bullets have state 0 and are skipped.
        K::fire(b, K::shot(BulletType::Kome, 1, 1, 0), 0, K::playerY(), 0);
        K::fire(b, K::shot(BulletType::Kome, 0, 2, 0), K::playerX(), 0, HALF_PI);
        K::sound(k.sideSound);
    }
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        if (p.state == 0) continue;
        // The cap is tested before adding, so the speed may end slightly above it. From rest, 4.0
        // takes about 200 steps and 8.0 about 400.
        if (p.speed < k.speedCap) K::addDouble(p.speed, 0.02);
        if (c < 600) continue;
        if (p.x > 876) {
            // Setting x back to the limit makes the test fail on the next call unless the bullet
            // has crossed again; otherwise it would turn round every call.
            p.x = 876;
            p.color = 6;
            p.angle += PI;
        }
        if (k.bottomBounce && p.y > 940) {
            p.y = 940;
            p.color = 6;
            p.angle += PI;
        }
    }
}
