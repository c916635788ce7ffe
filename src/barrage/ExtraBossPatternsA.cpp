/*
 * Each pattern is a frame handler: it places launchers on a set frame, fires when the frame
 * counter divides by a period, and steers bullets already in flight. The steering loops run over
 * the whole list, so state tells the groups of a pattern apart. In slots 56 to 58 b.angle carries
 * the turn from call to call; it is cleared on frame 0 and advanced only after a volley has used
 * it. Slots 56 and 58 share the side rings and their braking.
 */
#include "barrage/ExtraBossPatternsA.h"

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

// Launcher k of the pattern, or null once the framework removed it.

// Rings from the two side launchers, aimed from the boss, half a step off the aim; they brake later.
void sideRings(BarrageBoss& b, int n, float step, float speed) {
    // One aim taken from the boss serves both launchers, so the two rings are parallel copies. The
    // half step puts the aim in the middle of a gap: with 12 bullets of 30 degrees the nearest fly
    // 15 degrees off it.
    float aim = K::aimFromBoss(b);
    // State 1 is what brakeRings looks for; the fans use 0 and keep their speed.
    BulletPrm p = K::shot(BulletType::Yosei, 4, 1, speed);
    for (int r = 0; r < n; r++) {
        float a = aim + (float)r * step + step / 2;
        for (size_t k = 0; k < 2; k++)
            if (Launcher* l = K::launcherAt(b, k)) K::fire(b, p, l->x, l->y, a);
    }
    K::sound(SeId::EnemyShot);
}

// Ring bullets brake to a slow drift.
void brakeRings(BarrageBoss& b) {
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        // Takes 0.05 a frame until the speed is down to about 3: some 60 frames from 6, 80 from 7,
        // 20 from 4.
        if (p.state == 1 && p.speed > 3.0f) K::addDouble(p.speed, -0.05);
    }
}
}  // namespace

// clang-format off
const ExtraBossPatternsA::Row056 ExtraBossPatternsA::rows056[2] = {
    {14, 2, PI,            PI / 10, 0.4319690018892289, true,  200, 12, PI / 6,  6.0f},
    {10, 3, 2 * PI / 3,    PI / 24, (double)(PI / 36),  false, 120, 24, PI / 12, 7.0f},
};
const ExtraBossPatternsA::Row057 ExtraBossPatternsA::rows057[2] = {
    {240,  5, 2 * PI / 5, 3.5f, 10, 5, 5, 4.5f, 5.0f, PI / 20, PI / 1120},
    {120, 12, PI / 6,     5.0f,  6, 7, 7, 7.0f, 7.0f, PI / 30, PI / 920},
};
const ExtraBossPatternsA::Row058 ExtraBossPatternsA::rows058[2] = {
    {20, 2, PI,         4, 3, PI / 10, 4, PI / 11, PI / 18, 12, PI / 6,  4.0f},
    {10, 3, 2 * PI / 3, 5, 4, PI / 24, 6, PI / 24, PI / 36, 24, PI / 12, 7.0f},
};
const ExtraBossPatternsA::Row059 ExtraBossPatternsA::rows059[2] = {
    { 0,  30, 5, 4.0, 0.025, 200},
    {60, 150, 2, 3.0, 0.04,  100},
};
// clang-format on

// Two side launchers; a turning many-armed stream of five-bullet fans from the boss; braking rings from the
// launchers.
void ExtraBossPatternsA::barrage056(BarrageBoss& b, const Row056& k) {
    int c = b.frameCount;
    if (c == 0) {
        K::placeLauncher(b, -200, 0);
        K::placeLauncher(b, 200, 0);
        b.angle = 0;
    }
    if (c < 30) return;
    if (c % k.fanPeriod == 0) {
        BulletPrm p = K::shot(BulletType::Yosei, 0, 0, 6.0f);
        // The fans follow b.angle alone and are not aimed. On Easy two arms half a turn apart each
        // cover 4 * 18 = 72 degrees.
        for (int g = 0; g < k.arms; g++)
            for (int i = 0; i < 5; i++)
                K::fire(b, p, K::bossX(b), K::bossY(b),
                        (float)i * k.bulletStep + (float)g * k.armStep + b.angle);
        K::sound(SeId::EnemyShot);
        // The two ways of adding round differently, and the difference builds up over the volleys,
        // so each row keeps its own.
        if (k.turnInDouble)
            K::addDouble(b.angle, k.turn);
        else
            b.angle += (float)k.turn;
    }
    if (c % k.ringPeriod == 0) sideRings(b, k.ringBullets, k.ringStep, k.ringSpeed);
    brakeRings(b);
}

// Fourteen launchers around the boss in two sets turning opposite ways, each spitting bright rice bullets;
// aimed rings of big balls; below half life the streams curl.
void ExtraBossPatternsA::barrage057(BarrageBoss& b, const Row057& k) {
    int c = b.frameCount;
    if (c == 0) {
        b.angle = 0;
        for (int j = 0; j < 7; j++) {
            float a = 2 * PI * (float)j / 7;
            // Two launchers share each of the seven places. Even indices form one set and odd ones
            // the other, which the volley code relies on.
            for (int twin = 0; twin < 2; twin++) K::placeLauncher(b, 120 * std::cos(a), 120 * std::sin(a));
        }
    }
    if (c < 30) return;
    if (c % 150 == 0) b.boss->moveRandom(50);
    if (c % k.ballPeriod == 0) {
        float aim = K::aimFromBoss(b);
        K::spread(b, K::shot(BulletType::Odama, 0, 2, k.ballSpeed), K::bossX(b), K::bossY(b), aim, k.balls,
                  k.ballStep);
    }
    if (c % k.volleyPeriod == 0) {
        for (size_t j = 0; j < b.launchers.size() && j < 14; j++) {
            float sigma = j % 2 == 0 ? 1.0f : -1.0f;
            // j - j % 2 gives both twins the same base angle: 4 and 5 both get 4 * pi / 7. The
            // sign then turns them opposite ways.
            float a = sigma * b.angle + (float)(j - j % 2) * PI / 7;
            // Positions are worked out afresh from the boss at each volley, so the ring catches up
            // after a random move.
            b.launchers[j]->x = K::bossX(b) + 120 * std::cos(a);
            b.launchers[j]->y = K::bossY(b) + 120 * std::sin(a);
        }
        for (int set = 0; set < 2; set++) {
            for (int i = 0; i < k.perSet; i++) {
                // Only the first perSet pairs fire, five of seven on Easy. perSet must not exceed
                // 7, or the index would leave the 14 launchers and the colour 6 - i would fall
                // below 0.
                Launcher* l = K::launcherAt(b, (size_t)(2 * i + set));
                if (l == nullptr) continue;
                BulletPrm p = K::shot(BulletType::Kome, 6 - i, set, set == 0 ? k.speedA : k.speedB);
                p.additive = 1;
                float a = (float)(2 * i) * PI / (float)k.divisor;
                // Uses the same b.angle as the positions above, so the turn comes after both. On
                // Normal the divisor 7 matches the launcher spacing and each shot flies straight
                // away from the boss; on Easy the steps are 72 degrees instead.
                K::fire(b, p, l->x, l->y, set == 0 ? a + b.angle : a - b.angle);
            }
        }
        b.angle += k.turn;
        K::sound(SeId::EnemyShot);
    }
    if (b.boss->getHpPercent() < 50) {
        for (Bullet* bullet : b.bullets) {
            BulletPrm& p = bullet->prm;
            // Bullets fly straight for their first 30 frames. The balls have state 2 and do not
            // curl, while bullets already in flight start to as soon as life drops below half.
            if (p.count <= 30) continue;
            if (p.state == 0) p.angle -= k.curl;
            if (p.state == 1) p.angle += k.curl;
        }
    }
}

// The side launchers of 56 with two counter-turning sets of fans of different speeds from the boss.
void ExtraBossPatternsA::barrage058(BarrageBoss& b, const Row058& k) {
    int c = b.frameCount;
    if (c == 0) {
        K::placeLauncher(b, -200, 0);
        K::placeLauncher(b, 200, 0);
        b.angle = 0;
    }
    if (c < 30) return;
    if (c % k.fanPeriod == 0) {
        for (int o = 0; o < k.arms; o++) {
            // Each arm is one faster than the one before: 3 and 4 on Easy, 4, 5 and 6 on Normal.
            BulletPrm p = K::shot(BulletType::Kome, 0, 0, (float)o + k.speedA);
            for (int i = 0; i < k.perArm; i++)
                K::fire(b, p, K::bossX(b), K::bossY(b), (float)o * k.armStep + (float)i * k.stepA + b.angle);
        }
        for (int t = 0; t < k.arms; t++) {
            BulletPrm p = K::shot(BulletType::Kome, 2, 0, (float)t + k.speedB);
            // Both the step and b.angle are subtracted, so this set runs the other way round from
            // the first.
            for (int i = 0; i < k.perArm; i++)
                K::fire(b, p, K::bossX(b), K::bossY(b), (float)t * k.armStep - (float)i * k.stepB - b.angle);
        }
        K::sound(SeId::EnemyShot);
        b.angle += k.turn;
    }
    if (c % 120 == 0) sideRings(b, k.ringBullets, k.ringStep, k.ringSpeed);
    brakeRings(b);
}

// Two launchers at the top edge hang harmless guide beams that bound a narrowing corridor; rice bullets
// stream in from the right and turn to ghosts inside it, or vanish and set off again slowly.
void ExtraBossPatternsA::barrage059(BarrageBoss& b, const Row059& k) {
    int c = b.frameCount;
    if (c == k.launchersAt) {
        // The offset is relative to the boss, so -bossY puts the launchers at y = 0.
        K::placeLauncher(b, -300, -K::bossY(b));
        K::placeLauncher(b, 300, -K::bossY(b));
    }
    if (c == k.beamsAt) {
        for (size_t i = 0; i < 2; i++) {
            Launcher* l = K::launcherAt(b, i);
            if (l == nullptr) continue;
            Laser* beam = new Laser();
            beam->kind = 0;
            beam->angle = HALF_PI;
            beam->x = l->x;
            beam->y = l->y;
            beam->count = 0;
            beam->halfWidth = 3.0f;
            // Keeps the launcher's index, by which the loop further down makes the beam follow it.
            beam->batch = (int)i;
            beam->length = 1300;
            beam->hitScale = 0;
            b.boss->addLaser(beam);
        }
        K::sound(SeId::Laser);
    }
    if (c % k.streamPeriod == 0) {
        for (int n = 0; n < 5; n++) {
            BulletPrm p = K::shot(BulletType::Kome, 0, 0, 0);
            float y = (float)RandomUpTo(960);
            // The added 1 keeps early bullets off state 0, so none fired up to frame 150 turns
            // into a ghost.
            p.state = RandomUpTo(3) + (c <= 150 ? 1 : 0);
            p.hittable = c > 150 ? 1 : 0;
            p.speed = (float)((double)randZeroTo(3) + k.speedBase);
            K::fire(b, p, 906, y, PI);
        }
        K::sound(SeId::EnemyShot);
    }
    Launcher* left = K::launcherAt(b, 0);
    Launcher* right = K::launcherAt(b, 1);
    if (c < k.beamsAt || left == nullptr || right == nullptr) return;
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        if (p.state < 10) {
            if (left->x < p.x && p.x < right->x) {
                if (p.state != 0) {
                    // Hidden only while inside: the else branch restores both values once the
                    // bullet is out.
                    p.alpha = 16;
                    p.hittable = 0;
                } else {
                    b.effects->registerBulletEffect(p.x, p.y, 1);
                    p.hittable = 1;
                    p.color = 2;
                    p.speed = 0.1f;
                    p.count = 0;
                    // State 10 keeps the bullet out of the state < 10 branch, so it changes only
                    // once. With count back at 0 the speed-up below starts in this same pass.
                    p.state = 10;
                }
            } else {
                p.hittable = 1;
                p.alpha = 255;
            }
        }
        if (p.state == 10) {
            // 120 frames of gain take the speed from 0.1 to about 3.1 on Easy and 4.9 on Normal.
            if (p.count < 120) K::addDouble(p.speed, k.relaunchGain);
            if ((p.x < left->x || p.x > right->x) && p.x < 448) p.color = 0;
        }
    }
    for (Laser* beam : b.boss->getLaserList()) {
        if (Launcher* l = K::launcherAt(b, (size_t)beam->batch)) beam->x = l->x;
    }
    // The width shrinks by 2 every 5 frames: from 600 to 200 in about 1000 frames on Easy, to 100
    // in about 1250 on Normal.
    if (c % 5 == 0 && right->x - left->x > k.narrowest) {
        left->x += 1;
        right->x -= 1;
    }
}
