#include "barrage/ExtraBossPatternsE.h"

#include <cmath>

#include "app/BulletType.h"
#include "app/Helpers.h"
#include "app/SE.h"
#include "barrage/BarrageBoss.h"
#include "kit/random.h"
#include "play/Boss.h"
#include "play/Bullet.h"
#include "play/BulletEffectRegistable.h"
#include "play/Laser.h"
#include "play/Launcher.h"

namespace {
using K = PatternKit;

// Stars from the boss, each aimed anew and requesting its shot sound.
void aimedStars(BarrageBoss& b, int color, float speed, int n, float step, float offset) {
    BulletPrm p = K::shot(BulletType::Star, color, 0, speed);
    for (int i = 0; i < n; i++) {
        K::fire(b, p, K::bossX(b), K::bossY(b), K::aimFromBoss(b) + (float)i * step + offset);
        K::sound(SeId::EnemyShot);
    }
}

// The launcher that pattern 79 placed with this tag, or null once the framework removed it.
Launcher* taggedLauncher(BarrageBoss& b, int tag) {
    for (Launcher* l : b.launchers)
        if (l->tag == tag) return l;
    return nullptr;
}
}  // namespace

// clang-format off
const ExtraBossPatternsE::Row075 ExtraBossPatternsE::rows075[2] = {
    {30, 12, PI / 6,  PI / 12, 4.5f, 8, 5.5f, 16, PI / 8,      5.0f},
    {20, 30, PI / 15, PI / 30, 6.0f, 2, 9.0f, 31, 2 * PI / 31, 6.0f},
};
const ExtraBossPatternsE::Row076 ExtraBossPatternsE::rows076[2] = {
    {14, false},
    {36, true},
};
const ExtraBossPatternsE::Row077 ExtraBossPatternsE::rows077[2] = {
    {90},
    {180},
};
const ExtraBossPatternsE::Row078 ExtraBossPatternsE::rows078[2] = {
    {1, 1, 2.0f, true,  false, 4.0, false},
    {3, 3, 4.0f, false, true,  0.2, true},
};
const ExtraBossPatternsE::Row079 ExtraBossPatternsE::rows079[2] = {
    {32, true,  3.0f, 1.3f, 3.8, 0.7f, 2.5},
    {20, false, 2.5f, 2.0f, 4.5, 1.0f, 3.2},
};
const ExtraBossPatternsE::Row080 ExtraBossPatternsE::rows080[2] = {
    {5940, 75, 50, {{400, 40, 240, 5.0f}, {380, 0, 190, 5.0f}, {200, 0, 100, 5.0f}, {80, 0, 40, 7.5f}},
     35, 20, 9, 5},
    {10800, 80, 55, {{360, 40, 220, 5.0f}, {300, 0, 150, 5.0f}, {120, 0, 60, 5.0f}, {80, 0, 40, 9.0f}},
     16, 12, 6, 10},
};
// clang-format on

// Aimed fans of stars in changing colours: a wide fan, fast twenty-way bursts at the start of every 70
// frames and an aimed ring in between; the boss wanders.
void ExtraBossPatternsE::barrage075(BarrageBoss& b, const Row075& k) {
    int c = b.frameCount;
    if (c % 180 == 0 && c != 0) b.boss->moveRandom(150);
    if (c % k.widePeriod == 0)
        aimedStars(b, (c / 10) % 7, k.wideSpeed, k.wideBullets, k.wideStep, k.wideOffset);
    if (c % 70 < 24 && c % k.burstEvery == 0) {
        for (int i = 0; i < 20; i++) {
            K::fire(b, K::shot(BulletType::Star, i % 8, 0, k.burstSpeed), K::bossX(b), K::bossY(b),
                    K::aimFromBoss(b) + (float)i * PI / 10);
            K::sound(SeId::EnemyShot);
        }
    }
    if (c % 20 == 10) aimedStars(b, (c / 10) % 7, k.ringSpeed, k.ringBullets, k.ringStep, 0);
}

// Rings of stars in falling colours and speeds drift out beyond the edges, stop, turn back and come back
// curving; two random rings of slow big balls in between.
void ExtraBossPatternsE::barrage076(BarrageBoss& b, const Row076& k) {
    int a = b.frameCount % 300;
    if (a % 10 == 0 && a < 70 && (k.firstRingAtZero || a != 0)) {
        BulletPrm p = K::shot(BulletType::Star, 7 - a / 10, 0, (float)(6.0 - (double)a / 20.0));
        p.persistent = 1;
        for (int i = 0; i < k.starsPerRing; i++) {
            K::fire(b, p, K::bossX(b), K::bossY(b), ((float)i * 2 * PI) / (float)k.starsPerRing);
            K::sound(SeId::EnemyShot);
        }
    }
    if (a == 180 || a == 240) {
        float base = (float)RandomUpTo(180) * 2 * PI / 180;
        BulletPrm p = K::shot(BulletType::Odama, 0, 2, 3.0f);
        for (int i = 0; i < 8; i++) {
            K::fire(b, p, K::bossX(b), K::bossY(b), (float)((double)((float)i * PI * 0.25f) + (double)base));
            K::sound(SeId::EnemyShot);
        }
    }
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        bool even = p.color % 2 == 0;
        if (p.state == 0) {
            if (p.speed > 0) {
                K::addDouble(p.speed, -0.02);
            } else {
                p.speed = 0;
                p.state = 1;
                p.angle += PI;
                p.angle += even ? 0.043633234f : -0.043633234f;
            }
        }
        if (p.state == 1) {
            if (p.speed < 4)
                K::addDouble(p.speed, 0.05);
            else
                p.persistent = 0;
            p.angle += even ? 0.008726646f : -0.008726646f;
        }
    }
}

// A rotating ring of stars every 5 frames for a while, the stars speeding up; then two rings of big balls
// that slow down.
void ExtraBossPatternsE::barrage077(BarrageBoss& b, const Row077& k) {
    int c = b.frameCount;
    if (c % 270 == 0) b.angle = (float)RandomUpTo(360) * 0.017453292f;
    if (c % 5 == 0 && c % 270 < k.starWindow) {
        for (int i = 0; i < 36; i++)
            K::fire(b, K::shot(BulletType::Star, i % 8, 0, 6.0f), K::bossX(b), K::bossY(b),
                    (float)i * PI / 18 + b.angle);
        K::sound(SeId::EnemyShot);
        b.angle += 0.017453292f;
    }
    if (c % 270 == 210 || c % 270 == 240) {
        float turn = (float)RandomUpTo(360) * 0.017453292f;
        BulletPrm p = K::shot(BulletType::Odama, 0, 1, c % 270 == 210 ? 8.0f : 6.0f);
        for (int i = 0; i < 16; i++)
            K::fire(b, p, K::bossX(b), K::bossY(b), (float)((double)((float)i * PI / 8) + (double)turn));
        K::sound(SeId::EnemyShot);
    }
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        if (p.state == 0)
            K::addDouble(p.speed, 0.02);
        else if (p.state == 1 && p.speed > 3)
            K::addDouble(p.speed, -0.05);
    }
}

// Rings of big balls that turn into beams aimed at the player, widen, hurt and shrink away; stars stream
// across the field from one side, switching sides every 240 frames.
void ExtraBossPatternsE::barrage078(BarrageBoss& b, const Row078& k) {
    int c = b.frameCount;
    if (c % 20 == 0 && c % 240 <= 120) {
        K::spread(b, K::shot(BulletType::Odama, 0, 0, 6.0f), K::bossX(b), K::bossY(b), 0, 8, PI / 4);
        K::sound(SeId::EnemyShot);
    }
    if (c % 10 == 0) {
        bool fromLeft = (c / 240) % 2 == 1;
        for (int n = 0; n < k.starsPerVolley; n++) {
            float y = (float)RandomUpTo(960);
            float speed = randZeroTo(k.starSpread) + k.starBase;
            K::fire(b, K::shot(BulletType::Star, fromLeft ? 0 : 4, 1, speed), fromLeft ? 0.0f : 896.0f, y,
                    fromLeft ? 0.0f : PI);
        }
        if (fromLeft) K::sound(SeId::EnemyShot);
    }
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        if (k.starsSpeedUp && p.state == 1 && p.count > 120) K::addDouble(p.speed, 0.1);
        if (p.state == 0 && p.count == 30) {
            Laser* beam = new Laser();
            beam->kind = 0;
            beam->angle = K::aimFrom(p.x, p.y);
            beam->x = p.x;
            beam->y = p.y;
            beam->count = 0;
            beam->halfWidth = 1.0f;
            beam->batch = 5;
            beam->length = 1300;
            beam->hitScale = 0;
            b.boss->addLaser(beam);
            K::sound(SeId::Laser);
            p.hittable = 0;
            p.alpha = 0;
        }
    }
    for (Laser* beam : b.boss->getLaserList()) {
        int age = beam->count;
        if (k.thinBeam) {
            if (age >= 20 && age <= 60) {
                K::addDouble(beam->halfWidth, 0.3);
                if (beam->halfWidth > 3.0f) beam->halfWidth = 3.0f;
                beam->hitScale = 1.0f;
            }
        } else {
            if (age >= 10 && age <= 50) beam->halfWidth += 1.0f;
            if (age == 60) beam->hitScale = 1.0f;
        }
        if (age >= 140) {
            beam->hitScale = 0;
            if (k.shrinkInDouble)
                K::addDouble(beam->halfWidth, -k.shrink);
            else
                beam->halfWidth -= (float)k.shrink;
            if (beam->halfWidth <= 0) beam->alive = false;
        }
    }
}

// Launchers fly to the lower corners; faint stars rise to the top edge, wait and fall as columns of six; big
// balls from the launchers knock every falling star they pass into a random direction.
void ExtraBossPatternsE::barrage079(BarrageBoss& b, const Row079& k) {
    int c = b.frameCount;
    if (c == 0) {
        K::placeLauncher(b, 428, 780)->tag = 0;
        K::placeLauncher(b, -428, 780)->tag = 1;
        b.angle = 0;
    }
    if (c % k.risePeriod == 0) {
        for (int g = 0; g < 2; g++) {
            BulletPrm p = K::shot(BulletType::Star, 0, 0, 4.0f);
            p.alpha = 128;
            p.hittable = 0;
            K::fire(b, p, (float)RandomUpTo(896), K::bossY(b) + 50, -HALF_PI);
            K::sound(SeId::EnemyShotSmall);
        }
    }
    // Big balls only from the launchers that are still there.
    for (int tag = 0; tag < 2; tag++) {
        bool due = k.alternate ? c > 240 && c % 340 == 170 * tag : c > 240 && c % 180 == 0;
        Launcher* l = due ? taggedLauncher(b, tag) : nullptr;
        if (l == nullptr) continue;
        K::fire(b, K::shot(BulletType::Odama, 0, 10, k.ballSpeed), l->x, l->y, K::aimFrom(l->x, l->y));
        K::sound(SeId::EnemyShot);
    }
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        if (p.state == 0) {
            K::addDouble(p.speed, -0.02);
            if (p.y <= -10) {
                p.y = -10;
                p.speed = 0;
                p.state = 1;
                p.count = 0;
            }
        } else if (p.state == 1 && p.count >= 120) {
            p.angle = HALF_PI;
            p.speed = (float)((double)randZeroTo(k.fallSpread) + k.fallBase);
            p.state = 2;
            p.alpha = 255;
            p.hittable = 1;
            BulletPrm column = p;
            for (int i = 1; i <= 5; i++) {
                column.speed = p.speed - (float)i;
                b.bullets.push_back(new Bullet(column));
                K::sound(SeId::EnemyShotSmall);
            }
        } else if (p.state == 10) {
            K::kickNear(b, p.x, p.y, 2500, 2, -1, [&k](BulletPrm& q) {
                q.angle = randPlusMinus(PI);
                q.state = 3;
                q.color = 2;
                q.speed = (float)((double)randPlusMinus(k.knockSpread) + k.knockBase);
                K::sound(SeId::BigBulletHit);
            });
        }
    }
}

int ExtraBossPatternsE::stageOf080(const Row080& k, float hpPercent) {
    if (hpPercent > k.stage2Above) return 1;
    if (hpPercent > k.stage3Above) return 2;
    if (hpPercent > 25) return 3;
    return 4;
}

bool ExtraBossPatternsE::inGap080(const Row080& k, int state, int r) {
    switch (state) {
        case 0:
            return 0 <= r && r < k.gap1;
        case 1:
            return -k.gap1 <= r && r < 0;
        case 2:
            return (0 <= r && r < k.gap2) || (60 <= r && r < 60 + k.gap2);
        case 3:
            return (-k.gap2 <= r && r < 0) || (-60 - k.gap2 <= r && r < -60);
        case 4:
        case 6:
            for (int g = 0; g < 10; g++)
                if (15 * g <= r && r < 15 * g + k.gap3) return true;
            return false;
        case 5:
        case 7:
            for (int g = 0; g < 10; g++)
                if (-15 * g - k.gap3 <= r && r < -15 * g) return true;
            return false;
        default:
            return false;
    }
}

// The last spell card: from the middle of the upper half, huge rings of glowing balls with dark gaps that
// travel around the ring; the screen is cleared three times as the boss loses life, and the rings come
// faster and with more gaps. The card is longer than a phase, so it sets its time limit with its timer.
void ExtraBossPatternsE::barrage080(BarrageBoss& b, const Row080& k) {
    int c = b.frameCount;
    if (c == 0) {
        b.boss->time.set(k.timeLimit);
        b.boss->timeLimit = k.timeLimit;
        b.boss->moveTo(b.boss->getHomeX(), b.boss->getHomeY() + 200, 40);
    }
    int stage = stageOf080(k, b.boss->getHpPercent());
    if (stage >= 2 && b.stepCount == stage - 2) {
        for (Bullet* bullet : b.bullets) {
            bullet->prm.erase = 1;
            b.effects->registerDisappearEffect(bullet->prm.x, bullet->prm.y);
        }
        b.stepCount++;
    }
    static const float spread[4] = {HALF_PI, PI / 4, PI / 8, PI / 4};
    const Stage080& s = k.stages[stage - 1];
    for (int kind = 0; kind < 2; kind++) {
        if (c % s.period != (kind == 0 ? s.firstAt : s.secondAt)) continue;
        float base = randPlusMinus(spread[stage - 1]) - HALF_PI;
        float sigma = kind == 0 ? 1.0f : -1.0f;
        BulletPrm p = K::shot(BulletType::Tama, kind == 0 ? 0 : 2, 2 * (stage - 1) + kind, s.speed);
        p.persistent = 1;
        p.additive = 1;
        for (int j = 0; j < 150; j++) {
            p.param = kind == 0 ? j : -j;
            K::fire(b, p, K::bossX(b), K::bossY(b), ((float)j * 0.041887902f) * sigma + base);
            K::sound(SeId::EnemyShot);
        }
    }
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        if (p.state < 0 || p.state > 7) continue;
        if (p.count < 80) p.speed -= p.state <= 1 ? 0.05f : (p.state <= 3 ? 0.052f : 0.053f);
        bool gap = inGap080(k, p.state, p.param % 150);
        if (p.state <= 3) {
            p.param += p.state % 2 == 0 ? 1 : -1;
        } else if (c % k.gapStep == 0) {
            p.param += p.state % 2 == 0 ? 1 : -1;
        }
        p.alpha = gap ? 10.0f : 255.0f;
        p.hittable = gap ? 0 : 1;
        if (p.x < 0 || p.x > 896 || p.y < 0 || p.y > 960) p.persistent = 0;
    }
}
