/*
 * Runs four boss attacks in which emitters, resting rings or beams set up bullets that act later.
 * Each body spawns on chosen frames of the boss counter, then walks the bullets, and in the last
 * attack the boss's beams too, acting on their age. Emitters are ordinary bullets picked out by
 * state, and what they fire gets another state, or each shot would become an emitter itself. Two
 * attacks lay their emitters just once, at frame 0 or 60, so they must be stepped from the start
 * of the counter.
 */
#include "barrage/Chapter3BossPatternsB.h"

#include <cmath>

#include "app/BulletType.h"
#include "app/Helpers.h"
#include "app/SE.h"
#include "barrage/BarrageBoss.h"
#include "kit/random.h"
#include "play/Boss.h"
#include "play/Bullet.h"
#include "play/Laser.h"

namespace {
using K = PatternKit;

}  // namespace

// clang-format off
const Chapter3BossPatternsB::Row019 Chapter3BossPatternsB::rows019[3] = {
    {100, 60,  5,  8, PI / 4, 6, PI / 5},
    {100, 20, 10, 12, PI / 6, 8, PI / 10},
    {100, 20, 13, 18, PI / 9, 8, PI / 5},
};
// The spray turns by sprayPeriod times turnPerAge between shots: 30 x 1.5 = 45 degrees on Easy, 16
// x 2 = 32 on Normal and 10 x 2 = 20 on Hard.
const Chapter3BossPatternsB::Row020 Chapter3BossPatternsB::rows020[3] = {
    {30, 2, PI,            PI / 120, 1.2f},
    {16, 3, 2 * PI / 3,    PI / 90,  1.2f},
    {10, 3, 2 * PI / 3,    PI / 90,  1.5f},
};
const Chapter3BossPatternsB::Row021 Chapter3BossPatternsB::rows021[3] = {
    {60, 59, HALF_PI, 5, 10, 100, 50, 450},
    {20,  0, PI / 4,  7, 20,   0,  0, 410},
    {20,  0, PI / 4,  7, 24,   0,  0, 410},
};
// A beam lives shrinkStart + shrinkLength frames and a new one comes every half beamPeriod. Easy
// beams are gone after 280 of 300 frames, while Normal (280 against 180) and Hard (220 against
// 200) beams overlap.
const Chapter3BossPatternsB::Row022 Chapter3BossPatternsB::rows022[3] = {
    {600, 0.04f, true,  1, {0, 0},   220, 60, false},
    {360, 0.06f, false, 1, {0, 0},   220, 60, false},
    {400, 0.04f, false, 2, {-5, 5},  180, 40, true},
};
// clang-format on

// A fixed ring of talisman emitters throwing turning rosettes at the player, and jittered orb volleys.
void Chapter3BossPatternsB::barrage019(BarrageBoss& b, const Row019& k) {
    int c = b.frameCount;
    float bx = K::bossX(b), by = K::bossY(b);
    // Easy fires at 100, 160, 220, 280 and 340 of each 360 frames. The last shot of a run must
    // stay below 360, since the remainder never gets there.
    if (K::run(c % 360, k.volleyFirst, k.volleyStep, k.volleyCount)) {
        BulletPrm p = K::shot(BulletType::Odama, 1, 1, k.volleySpeed);
        for (int i = 0; i < k.volleyBullets; i++) {
            float d = randPlusMinus(k.jitter);
            // Bullets times step makes a full circle in each row, such as 12 x 30 degrees on
            // Normal. The volley is not aimed, and on Hard the jitter exceeds the 20-degree gap,
            // so neighbours can swap places.
            K::fire(b, p, bx, by, (float)i * k.volleyStep2 + d);
        }
        K::sound(SeId::EnemyShotSmall);
    }
    if (c == 0) {
        BulletPrm p = K::shot(BulletType::Ofuda, 0, 0, 0);
        p.work[1] = bx;
        p.work[2] = by;
        K::ringAround(b, p, bx, by, 80, 30, 0);
        K::sound(SeId::EnemyShot);
    }
    // An arm is 40 degrees and a turn 8, so five beats fill one arm gap and cover 45 evenly spaced
    // directions, as long as the aim stays put.
    const float arm = 2 * PI / 9, turn = 2 * PI / 45;
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        if (p.state != 0) continue;
        int m = p.count % 360;
        // The runs hit ages 60 to 180 and 210 to 330 in steps of 30, which makes t run from 0 to 4
        // in both. The backward run mirrors the forward one.
        bool forward = K::run(m, 60, 30, 5), backward = K::run(m, 210, 30, 5);
        if (!forward && !backward) continue;
        // Aiming from the stored ring centre gives all 30 emitters the same base angle, so their
        // rosettes stay parallel. It is taken afresh on each beat.
        float base = K::aimFrom(p.work[1], p.work[2]);
        float x = p.x, y = p.y;
        int t = forward ? (m - 60) / 30 : (m - 210) / 30;
        BulletPrm s = K::shot(BulletType::Ofuda, forward ? 0 : 2, 1, 4);
        for (int i = 0; i < 9; i++) {
            float a =
                forward ? base + (float)i * arm + (float)t * turn : base - (float)i * arm - (float)t * turn;
            K::fire(b, s, x, y, a);
        }
        K::sound(SeId::EnemyShot);
    }
}

// Four orbs fly out from the centre, stop, then circle the boss spraying talismans.
void Chapter3BossPatternsB::barrage020(BarrageBoss& b, const Row020& k) {
    int c = b.frameCount;
    if (c == 0) b.boss->moveTo(448, 480, 60);
    if (c == 60) {
        float bx = K::bossX(b), by = K::bossY(b);
        for (int i = 0; i < 4; i++) {
            BulletPrm p = K::shot(BulletType::Odama, i % 2 == 0 ? 2 : 0, i % 2, 0);
            // Orbs 0 and 2 leave sideways with state 0, orbs 1 and 3 vertically with state 1. The
            // frame matches the end of the 60-frame move begun at frame 0.
            p.persistent = 1;
            K::fire(b, p, bx, by, (float)i * HALF_PI);
        }
        K::sound(SeId::EnemyShot);
    }
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        if (p.state != 0 && p.state != 1) continue;
        // Both kinds keep the same timetable, so distance follows the acceleration: the sideways
        // orbs stop 0.11 / 0.04 = 2.75 times as far out.
        if (p.count < 60) p.speed += p.state == 0 ? 0.11f : 0.04f;
        if (p.count == 100) p.speed = 0;
        if (p.count > 160) {
            // With speed at 0, this rotation alone moves the orb. PI / 400 per frame makes a full
            // circle in 800 frames, around wherever the boss is now.
            rotatePointInPlace(&p.x, &p.y, PI / 400, K::bossX(b), K::bossY(b));
            if (c % k.sprayPeriod == 0) {
                BulletPrm s = K::shot(BulletType::Ofuda, p.color, 2, k.spraySpeed);
                float x = p.x, y = p.y, turn = (float)p.count * k.turnPerAge;
                for (int i = 0; i < k.sprayBullets; i++) K::fire(b, s, x, y, (float)i * k.sprayStep + turn);
                K::sound(SeId::EnemyShotSmall);
            }
        }
    }
}

// Talisman rings that fold through points below them, freeze, and set off again; aimed orb triplets.
void Chapter3BossPatternsB::barrage021(BarrageBoss& b, const Row021& k) {
    int c = b.frameCount;
    float bx = K::bossX(b), by = K::bossY(b);
    // Frames 201 to 359 fail the second test, so the first triplets come in the second cycle: at
    // 360 on Normal and Hard, at 419 on Easy.
    if (c > 200 && c % 360 < 180 && c % k.tripletPeriod == k.tripletPhase) {
        float a = K::aimFromBoss(b);
        K::spread(b, K::shot(BulletType::Odama, 0, 1, k.tripletSpeed), bx, by, a - k.tripletSpread, 3,
                  k.tripletSpread);
        K::sound(SeId::EnemyShot);
    }
    if (c % 360 == 0) {
        struct Ring {
            float dx, dy;
            int color;
            float stored;
        };
        const Ring rings[5] = {
            {-300, 50, 0, k.e1}, {300, 50, 0, k.e1}, {-150, 0, 1, k.e2}, {150, 0, 1, k.e2}, {0, -50, 2, 0}};
        for (const Ring& r : rings) {
            float offset = randPlusMinus(PI);
            float cx = bx + r.dx, cy = by + r.dy;
            BulletPrm p = K::shot(BulletType::Ofuda, r.color, 0, 0);
            p.work[1] = cx;
            // Only the stored centre is lowered, not the ring itself. It shifts the point the ring
            // folds through at age 90.
            p.work[2] = cy + r.stored;
            K::ringAround(b, p, cx, cy, 110, k.ringBullets, offset);
        }
        K::sound(SeId::EnemyShot);
    }
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        if (p.state != 0) continue;
        int age = p.count;
        if (age == 90) {
            // Halving both parts leaves the direction unchanged, so each talisman heads for the
            // point 160 below its stored centre. For an outer Easy ring that is 100 + 160 = 260
            // below where it was drawn.
            float ty = (p.work[2] + p.y + 160) * 0.5f - p.y;
            float tx = (p.work[1] + p.x) * 0.5f - p.x;
            p.angle = (float)std::atan2((double)ty, (double)tx);
        }
        if (age >= 90 && age <= 129) p.speed += 0.1f;
        // The talismans creep on at 0.1 until secondSpeedUp, 160 frames later on Easy and 120 on
        // the others. Their heading is kept, so the 40 steps that follow resume the same course at
        // about 4.1.
        if (age == 290) {
            p.speed = 0.1f;
            K::sound(SeId::Freeze);
        }
        if (age >= k.secondSpeedUp && age <= k.secondSpeedUp + 39) p.speed += 0.1f;
    }
}

// Beams drop at random places, lay talisman columns down themselves, and the columns fly off in a twist.
void Chapter3BossPatternsB::barrage022(BarrageBoss& b, const Row022& k) {
    int c = b.frameCount;
    int phase = c % k.beamPeriod;
    if (phase == 0 || phase == k.beamPeriod / 2) {
        Laser* l = new Laser();
        l->kind = 0;
        l->angle = HALF_PI;
        // Beams alternate between the left and right halves, as the base is 64 at the start of the
        // period and 576 at its middle.
        l->x = (float)(RandomUpTo(257) + (phase == 0 ? 64 : 576));
        l->y = 0;
        l->length = 1000;
        l->halfWidth = 1;
        l->hitScale = 0;
        l->batch = 0;
        l->count = 0;
        b.boss->addLaser(l);
        K::sound(SeId::Laser);
    }
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        // Each talisman waits 60 frames from its own birth, so a column leaves from the top down,
        // in the order it was laid.
        if (p.state == 0 && p.count >= 60 && p.count <= 119) p.speed += k.speedUp;
    }
    const float twist = 2 * PI / 30;
    for (Laser* l : b.boss->getLaserList()) {
        if (l->batch != 0) continue;
        int age = l->count;
        if (age >= 60 && age <= 80) {
            l->halfWidth = (float)((age - 60) * 4);
            if (age == 80) l->hitScale = 0.6f;
        }
        // Rows go down 9.6 per frame, from 0 at age 80 to 960 at age 180. Easy lays on odd ages
        // only, 50 rows instead of 101.
        if (age >= 80 && age <= 180 && (!k.oddAgesOnly || age % 2 == 1)) {
            BulletPrm p = K::shot(BulletType::Ofuda, 0, 0, 0);
            float y = (float)(age - 80) * 9.6f;
            for (int i = 0; i < k.offsets; i++) {
                float x = l->x + k.offset[i];
                // Each row turns 12 degrees further, a full circle every 30 frames. x is added as
                // radians, so it sets the column's phase: Hard's two columns, 10 apart, differ by
                // 10 radians, about 213 degrees.
                K::fire(b, p, x, y, (float)(age - 140) * twist + x);
            }
            K::sound(SeId::EnemyShot);
        }
        int B = k.shrinkStart, D = k.shrinkLength;
        if (age >= B && age <= B + D) {
            if (age == (k.harmlessAtShrinkStart ? B : B + 10)) l->hitScale = 0;
            // shrinkLength must be above 0, as it divides here. On Normal the beam turns harmless
            // at age 230, when its half-width is about 67.
            l->halfWidth = (float)(80.0 - (double)(age - B) / (double)D * 80.0);
            if (age == B + D) l->alive = false;
        }
    }
}
