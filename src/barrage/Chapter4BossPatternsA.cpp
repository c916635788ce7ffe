#include "barrage/Chapter4BossPatternsA.h"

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

// The bursts of patterns 27 and 29: three volleys a burst, bursts at 0, 50 and 100 of each half cycle; the
// opening half cycle leads with the slow end of each wedge, the closing one with the fast end.
void wedgeBursts(BarrageBoss& b, const Chapter4BossPatternsA::Row027& k) {
    int c = b.frameCount;
    if (c % k.moveEvery == 0) b.boss->moveRandom(k.moveDistance);
    if (k.storedAim && c % 180 == 0) b.work1[0] = K::angleToPlayer(b);
    int t = c % 360;
    bool opening = t < 180;
    int h = opening ? t : t - 180;  // time into the half cycle
    int w = h % 50;                 // time into the burst
    if (h >= 150 || w > 2 * k.volleyGap || w % k.volleyGap != 0) return;
    float base = k.storedAim ? b.work1[0] : K::angleToPlayer(b);
    BulletPrm p = K::shot(BulletType::Star, 0, 0, 0);
    if (opening)
        K::wedgeVolley(b, p, K::bossX(b), K::bossY(b), base, k.directions, k.directionStep, k.bullets,
                       k.bulletStep, k.copies, k.openFirst, k.openPerBullet, k.perCopy);
    else
        K::wedgeVolley(b, p, K::bossX(b), K::bossY(b), base, k.directions, k.directionStep, k.bullets,
                       k.bulletStep, k.copies, k.closeFirst, k.closePerBullet, k.perCopy);
}

// A still star on a beam, at (num / den) of its length; the angle is drawn before the colour.
void seedStar(BarrageBoss& b, const Laser& l, int num, int den, bool randomColor, int color, bool additive) {
    float x = K::alongBeamX(l, num, den), y = K::alongBeamY(l, num, den);
    float angle = randPlusMinus(PI);
    if (randomColor) color = RandomUpTo(7);
    BulletPrm p = K::shot(BulletType::Star, color, 0, 0);
    p.additive = additive ? 1 : 0;
    K::fire(b, p, x, y, angle);
    K::sound(SeId::EnemyShot);
}

// The stars of patterns 28 and 30 stand still for 60 frames, then drift off.
void driftStars(BarrageBoss& b) {
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        if (p.state == 0 && p.count > 60 && p.count < 100) p.speed += 0.03f;
    }
}
}  // namespace

// clang-format off
const Chapter4BossPatternsA::Row027 Chapter4BossPatternsA::rows027[3] = {
    {120, 50, true,  5, 3, 2.0943952f, 9, 0.20943952f, 1, 4, 0.5f, 7, -0.5f, 0},
    { 50, 60, false, 5, 6, 1.0471976f, 9, 0.10471976f, 1, 4, 1,   10, -1,    0},
    { 50, 60, false, 5, 6, 1.0471976f, 9, 0.07853982f, 2, 4, 1,   10, -1,    0.79f},
};
const Chapter4BossPatternsA::Row028 Chapter4BossPatternsA::rows028[3] = {
    {1300, 5, FrameSet(0),       true},
    {1300, 2, FrameSet(1),       true},
    {1000, 5, FrameSet(0, 2, 4), false},
};
const Chapter4BossPatternsA::Row029 Chapter4BossPatternsA::rows029[3] = {
    {120, 50, true, 5,  5, 1.2566371f, 9, 0.31415927f, 1, 4, 0.5f,  7, -0.5f,  0},
    {120, 50, true, 3, 17, 0.7351327f, 9, 0.28559935f, 1, 3, 0.47f, 8, -0.26f, 0},
    {120, 50, true, 5, 20, 0.7351327f, 8, 0.28559935f, 1, 3, 0.47f, 8, -0.26f, 0},
};
const Chapter4BossPatternsA::Row030 Chapter4BossPatternsA::rows030[3] = {
    {25, 30},
    {15, 50},
    {12, 70},
};
// clang-format on

void Chapter4BossPatternsA::barrage027(BarrageBoss& b, const Row027& k) { wedgeBursts(b, k); }

// Three figures of beams sweep in from the edges; each warms up, hurts, strews stars from its origin outward
// and fades.
void Chapter4BossPatternsA::barrage028(BarrageBoss& b, const Row028& k) {
    int c = b.frameCount;
    if (c % 240 == 0) b.boss->moveRandom(50);
    struct Origin {
        float x, y, angle;
    };
    static const Origin figure0[] = {
        {63, 0, HALF_PI}, {255, 0, HALF_PI}, {447, 0, HALF_PI}, {639, 0, HALF_PI}, {831, 0, HALF_PI}};
    static const Origin figure1[] = {
        {63, 0, HALF_PI}, {833, 0, HALF_PI}, {896, 0, 2.3247786f}, {0, 0, 0.8168141f}};
    static const Origin figure2[] = {{0, 40, 0}, {0, 480, 0}, {0, 920, 0}, {833, 260, PI}, {833, 700, PI}};
    int t = c % 600;
    const Origin* figure = nullptr;
    int beams = 0;
    if (t == 0) {
        figure = figure0;
        beams = 5;
    } else if (t == 200) {
        figure = figure1;
        beams = 4;
    } else if (t == 400) {
        figure = figure2;
        beams = 5;
    }
    for (int i = 0; i < beams; i++) {
        K::beam(b, figure[i].x, figure[i].y, figure[i].angle, k.length, 1.0f);
        K::sound(SeId::Laser);
    }
    driftStars(b);
    for (Laser* l : b.boss->getLaserList()) {
        if (l->batch != 0) continue;
        int age = l->count;
        if (age >= 60 && age <= 80) l->halfWidth = (float)(2 * (age - 60));
        if (age == 80) {
            l->halfWidth = 40;
            l->hitScale = 0.6f;
        }
        if (age >= 80 && age <= 180 && k.seedResidues.has(age % k.seedPeriod))
            seedStar(b, *l, age - 80, 100, k.randomColor, age % 8, false);
        if (age >= 180 && age <= 220) {
            if (age == 180) l->hitScale = 0;
            l->halfWidth = 40.0f - (float)(age - 180) / 40.0f * 40.0f;
            if (age == 220) l->alive = false;
        }
    }
}

void Chapter4BossPatternsA::barrage029(BarrageBoss& b, const Row029& k) { wedgeBursts(b, k); }

// Beams swing around the boss onto the player; after the last one every beam breaks into a row of stars.
void Chapter4BossPatternsA::barrage030(BarrageBoss& b, const Row030& k) {
    int c = b.frameCount;
    if (c % 400 == 340) b.boss->moveRandomWide(30);
    int t = c % 400;
    if (c % k.beamPeriod == 0 && t <= 240) {
        const float turn = 2.0943952f;
        float a = K::angleToPlayer(b) - turn;
        float bx = K::bossX(b), by = K::bossY(b);
        Laser* l = K::beam(b, bx + 100.0f * std::cos(a), by + 100.0f * std::sin(a), a, 950, 1.0f);
        l->orbiting = 1;
        l->orbitStartX = l->x;
        l->orbitStartY = l->y;
        l->orbitCenterX = bx;
        l->orbitCenterY = by;
        l->turnFrames = 40;
        l->turnStartAngle = a;
        l->turnAngle = turn;
        K::sound(SeId::Laser);
    }
    driftStars(b);
    for (Laser* l : b.boss->getLaserList()) {
        if (l->batch != 0) continue;
        int age = l->count;
        if (age >= 60 && age <= 80) l->halfWidth = (float)(age - 60);
        if (age == 80) {
            l->halfWidth = 20;
            l->hitScale = 0.6f;
        }
        if (t == 320)
            for (int i = 0; i < k.stars; i++) seedStar(b, *l, i, k.stars, true, 0, true);
        if (t >= 320) {
            if (t == 320) l->hitScale = 0;
            l->halfWidth = 20.0f - (float)(t - 320) / 40.0f * 20.0f;
            if (t == 360) l->alive = false;
        }
    }
}
