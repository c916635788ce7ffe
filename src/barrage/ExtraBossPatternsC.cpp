#include "barrage/ExtraBossPatternsC.h"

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

// A ring of barrier bullets from the boss at (i * pi) / divisor + base (+ turn), each bullet requesting its
// shot sound.
void barrierRing(BarrageBoss& b, int color, int state, float speed, int n, int divisor, float base,
                 float turn) {
    BulletPrm p = K::shot(BulletType::Barrier, color, state, speed);
    for (int i = 0; i < n; i++) {
        K::fire(b, p, K::bossX(b), K::bossY(b), ((float)i * PI / (float)divisor + base) + turn);
        K::sound(SeId::EnemyShot);
    }
}
}  // namespace

// clang-format off
const ExtraBossPatternsC::Row065 ExtraBossPatternsC::rows065[2] = {
    { 60, 22, 11,  7.0f, false,  2},
    {120, 60, 30, 10.0f, true,  -1},
};
const ExtraBossPatternsC::Row066 ExtraBossPatternsC::rows066[2] = {
    {13, 240, 4.5f, 20},
    { 5, 180, 7.0f, 40},
};
const ExtraBossPatternsC::Row067 ExtraBossPatternsC::rows067[2] = {
    {FrameSet(0),    FrameSet(120),      30, 40,  6.0f,  7.0f},
    {FrameSet(0, 8), FrameSet(120, 128), 80, 80, 10.0f, 10.0f},
};
const ExtraBossPatternsC::Row068 ExtraBossPatternsC::rows068[2] = {
    {10, 7, 2 * PI / 7, true},
    {30, 8, PI / 4,     false},
};
const ExtraBossPatternsC::Row069 ExtraBossPatternsC::rows069[2] = {
    {12, 2, 2, PI / 15, 4, 3.0f, 4, 4, 4.0f, 4, 0.03},
    { 6, 4, 4, PI / 30, 5, 4.0f, 5, 6, 5.0f, 6, 0.05},
};
// clang-format on

// Dense rings of barrier bullets in random orientation that brake and bounce off the side walls.
void ExtraBossPatternsC::barrage065(BarrageBoss& b, const Row065& k) {
    int c = b.frameCount;
    if (c % k.period == 0) {
        float base = randPlusMinus(PI);
        barrierRing(b, 0, 0, k.speed, k.bullets, k.arcDivisor, base, 0);
        if (k.outerLayer) barrierRing(b, 2, 1, 8.0f, k.bullets, k.arcDivisor, base, PI / 60);
    }
    K::wallBounce(b, 40, k.bounceColor);
}

// Six launchers on a flat ellipse in three pairs turning opposite ways stream barrier bullets in two colours
// that bounce off the side walls; the boss wanders.
void ExtraBossPatternsC::barrage066(BarrageBoss& b, const Row066& k) {
    int c = b.frameCount;
    if (c == 0) {
        b.angle = 0;
        for (int j = 0; j < 3; j++) {
            float a = 2 * PI * (float)j / 3;
            float ox = j == 0 ? 100.0f : 100 * std::cos(a), oy = j == 0 ? 0.0f : 50 * std::sin(a);
            for (int twin = 0; twin < 2; twin++) K::placeLauncher(b, ox, oy);
        }
    }
    if (c < 30) return;
    if (c % 240 == 180) b.boss->moveRandom(50);
    if (c % 5 == 0) {
        for (size_t j = 0; j < b.launchers.size() && j < 6; j++) {
            float sigma = j % 2 == 0 ? 1.0f : -1.0f;
            float a = sigma * b.angle + ((float)(j - j % 2) * PI) / 3;
            b.launchers[j]->x = 100 * std::cos(a) + K::bossX(b);
            b.launchers[j]->y = 50 * std::sin(a) + K::bossY(b);
        }
    }
    if (c % k.firePeriod == 0 && c % 240 < k.fireWindow) {
        for (int set = 0; set < 2; set++) {
            BulletPrm p = K::shot(BulletType::Barrier, set == 0 ? 0 : 2, set, k.speed);
            for (int i = 0; i < 3; i++) {
                Launcher* l = K::launcherAt(b, (size_t)(2 * i + set));
                if (l == nullptr) continue;
                float a = ((float)(2 * i) * PI) / 3;
                K::fire(b, p, l->x, l->y, set == 0 ? a + b.angle : a - b.angle);
            }
        }
        b.angle += 0.10471976f;
        K::sound(SeId::EnemyShot);
    }
    K::wallBounce(b, k.brakeFrames, -1);
}

// Very dense rings (pairs on Normal) alternating two colours every 120 frames, bouncing off the side walls.
void ExtraBossPatternsC::barrage067(BarrageBoss& b, const Row067& k) {
    int t = b.frameCount % 240;
    if (k.innerAt.has(t)) {
        float base = randPlusMinus(PI);
        barrierRing(b, 0, 0, k.innerSpeed, k.innerBullets, k.innerBullets / 2, base, 0);
    }
    if (k.outerAt.has(t)) {
        float base = randPlusMinus(PI);
        barrierRing(b, 1, 1, k.outerSpeed, k.outerBullets, k.outerBullets / 2, base, 0);
    }
    K::wallBounce(b, 40, -1);
}

// The boss moves to the middle; bursts of glowing sticks wheel around and, at the edge of the field, turn
// back into it at a random angle and a slower speed.
void ExtraBossPatternsC::barrage068(BarrageBoss& b, const Row068& k) {
    int c = b.frameCount;
    if (c == 0) b.boss->moveTo(448, 480, 100);
    if (c % 120 == 0) b.angle = (float)RandomUpTo(45) * 2 * PI / 360;
    if (c >= 120 && c % 5 == 0 && c % 120 < k.window) {
        BulletPrm p = K::shot(BulletType::Umaibo, 3, 0, 4.0f);
        p.additive = 1;
        K::spread(b, p, K::bossX(b), K::bossY(b), b.angle, k.bullets, k.step);
        K::sound(SeId::EnemyShot);
    }
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        if (p.state == 0 && p.count > 9) p.state = 1;
        if (p.state == 1) {
            p.angle += 0.05235988f;
            if (p.count > 149) p.state = 2;
        }
        if (p.state == 2 && (p.x < 0 || p.x > 896 || p.y < 0 || p.y > 960)) {
            int r = RandomUpTo(90);
            p.angle = p.angle + ((float)r * 2 * PI / 360 + 2.3561945f);
            p.speed = k.easyTurnBack ? (float)((double)randPlusMinus(0.5f) + 1.8) : randZeroTo(2) + 2.0f;
            p.state = 4;
            p.color = 4;
            K::sound(SeId::EnemyShotSmall);
        }
    }
}

// A launcher creeps from the boss toward the player carrying a glowing spark and scattering rice bullets
// that start still and accelerate; two rings of sticks curving opposite ways from the boss.
void ExtraBossPatternsC::barrage069(BarrageBoss& b, const Row069& k) {
    int c = b.frameCount;
    if (c == 0) {
        Launcher* l = K::placeLauncher(b, 0, 0);
        l->speed = 1.3f;
        b.angle = 0;
        BulletPrm p = K::shot(BulletType::SparkBig, 7, 0, 0);
        p.additive = 1;
        K::fire(b, p, K::bossX(b), K::bossY(b), 0);
        K::sound(SeId::EnemyShot);
    }
    if (c < 30) return;
    Launcher* l = K::launcherAt(b, 0);
    if (l != nullptr) l->angle = K::aimFrom(l->x, l->y);
    if (c % k.ricePeriod == 0 && l != nullptr) {
        BulletPrm p = K::shot(BulletType::Kome, 2, 1, 0);
        p.additive = 1;
        for (int i = 0; i < k.rice; i++)
            K::fire(b, p, l->x, l->y, ((float)i * 2 * PI) / k.riceDivisor + b.angle);
        K::sound(SeId::EnemyShot);
        b.angle += k.turn;
    }
    if (c % 90 == 0) {
        BulletPrm p = K::shot(BulletType::Umaibo, 0, 2, k.speedA);
        for (int q = 0; q < k.sticksA; q++)
            K::fire(b, p, K::bossX(b), K::bossY(b), ((float)q * 2 * PI) / k.divisorA + b.angle);
        p = K::shot(BulletType::Umaibo, 1, 3, k.speedB);
        for (int i = 0; i < k.sticksB; i++)
            K::fire(b, p, K::bossX(b), K::bossY(b), ((float)i * 2 * PI) / k.divisorB + b.angle);
        K::sound(SeId::EnemyShot);
    }
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        if (p.state == 0) {
            if (l != nullptr) {
                p.x = l->x;
                p.y = l->y;
            }
        } else if (p.state == 1) {
            K::addDouble(p.speed, k.riceGain);
        } else if (p.state == 2) {
            p.angle += 0.008726646f;
        } else if (p.state == 3) {
            p.angle -= 0.008726646f;
        }
    }
}
