/*
 * Plays four boss attacks built on talismans that are laid or launched in rings, streams and walls
 * and then reshaped by changing speed and angle at set ages. Each body first spawns from the boss
 * counter and its row, then walks the bullets and lets state choose what happens to each one.
 * Resting talismans already carry a heading, so raising their speed drives them forwards and
 * lowering it below 0 drives them backwards. The windows count each bullet's own age, so bursts
 * can overlap without disturbing one another.
 */
#include "barrage/Chapter3BossPatternsC.h"

#include <cmath>

#include "app/BulletType.h"
#include "app/Helpers.h"
#include "app/SE.h"
#include "barrage/BarrageBoss.h"
#include "play/Boss.h"
#include "play/Bullet.h"
#include "play/Calculator.h"
#include "play/IPlayerInfoGettable.h"

namespace {
using K = PatternKit;

// The cosine is worked out in double and then rounded. Calling the float overload instead could
// change the last bits of a position.
float cosOf(float a) { return (float)std::cos((double)a); }
float sinOf(float a) { return (float)std::sin((double)a); }

// A ring of talismans standing on a circle of radius 110 around (cx, cy), facing outwards, at rest. The
// ring's offset is drawn first.
void talismanRing(Barrage& b, float cx, float cy, int n, int color, int state, bool persistent) {
    float r = randPlusMinus(PI);
    float step = 2.0f * PI / (float)n;
    BulletPrm p = K::shot(BulletType::Ofuda, color, state, 0);
    p.persistent = persistent ? 1 : 0;
    for (int i = 0; i < n; i++) {
        // The same angle sets both place and heading, which is what lets a later negative speed
        // pull the ring through its centre.
        float a = (float)i * step + r - PI;
        K::fire(b, p, cx + 110 * cosOf(a), cy + 110 * sinOf(a), a);
    }
}

// True while age lies in [first, last].
bool within(int age, int first, int last) { return age >= first && age <= last; }
}  // namespace

// clang-format off
const Chapter3BossPatternsC::Row023 Chapter3BossPatternsC::rows023[3] = {
    {16, 0.07f},
    {35, 0.07f},
    {50, 0.1f},
};
// Easy's half-axis of 35 equals the horizontal one, giving circles of radius 35 and 175. The
// others use 15, so layer 5 is an ellipse of 175 by 75. Each charge is shorter than its period and
// can end before the next begins.
const Chapter3BossPatternsC::Row024 Chapter3BossPatternsC::rows024[3] = {
    {240, 140, FrameSet(1, 5),          35, 20, 15, 1, PI / 120},
    {180,  90, FrameSet(1, 3, 5),       15, 40,  6, 2, PI / 90},
    {130,  90, FrameSet(1, 2, 3, 4, 5), 15, 40,  6, 3, PI / 90},
};
const Chapter3BossPatternsC::Row025 Chapter3BossPatternsC::rows025[3] = {
    {60, 16, 3.5f},
    {30, 24, 5.0f},
    {25, 32, 5.0f},
};
// The four windows trim the walls without shifting them, because places are worked out from the
// raw frame. Easy lays the left wall on frames 5 to 29 only, leaving both its ends open.
const Chapter3BossPatternsC::Row026 Chapter3BossPatternsC::rows026[3] = {
    {200, 15, 2.5f, false, {5, 40, 74, 105}, {29, 64, 95, 126}},
    {150, 20, 2.5f, true,  {0, 35, 69, 100}, {34, 69, 99, 130}},
    { 80, 30, 0.8f, false, {0, 35, 69, 100}, {34, 69, 99, 130}},
};
// clang-format on

// Bursts of six talisman rings beside and above the boss that either collapse through their centres or swell
// while curling.
void Chapter3BossPatternsC::barrage023(BarrageBoss& b, const Row023& k) {
    int c = b.frameCount;
    if (c % 180 == 179) b.boss->moveRandom(50);
    // A 460-frame cycle holds two collapsing bursts, at 0 and 120, and two curling ones, at 230
    // and 350. The boss moves on its own 180-frame rhythm, so the bursts start from changing
    // spots.
    int m = c % 460;
    bool collapsing = m == 0 || m == 120;
    bool curling = m == 230 || m == 350;
    if (collapsing || curling) {
        float bx = K::bossX(b), by = K::bossY(b);
        // States 0 to 2 collapse and 3 to 5 curl. Within each group the number grows from the
        // outer pair to the inner one and picks its starting age: 60, 90 or 120.
        int base = curling ? 3 : 0;
        talismanRing(b, bx - 300, by + 50, k.ringSize, 0, base, curling);
        talismanRing(b, bx + 300, by + 50, k.ringSize, 0, base, curling);
        talismanRing(b, bx - 200, by, k.ringSize, 1, base + 1, curling);
        talismanRing(b, bx + 200, by, k.ringSize, 1, base + 1, curling);
        talismanRing(b, bx - 100, by - 50, k.ringSize, 2, base + 2, curling);
        talismanRing(b, bx + 100, by - 50, k.ringSize, 2, base + 2, curling);
        K::sound(SeId::EnemyShot);
    }
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        int age = p.count;
        switch (p.state) {
            case 0:
                // Starting from rest, 60 steps of 0.07 bring the speed to -4.2, or -6 on Hard with
                // 0.1. The talismans back through the ring's centre and out the other side.
                if (within(age, 60, 119)) p.speed -= k.step;
                break;
            case 1:
                if (within(age, 90, 149)) p.speed -= k.step;
                break;
            case 2:
                if (within(age, 120, 179)) p.speed -= k.step;
                break;
            case 3:
                if (within(age, 60, 119)) p.speed += k.step;
                // Turning goes on for 120 frames, twice as long as the speed-up, and adds 240
                // degrees in all. State 5 does the same from age 120, while state 4 turns for 60
                // frames and 120 degrees.
                if (within(age, 60, 179)) p.angle += PI / 90;
                break;
            case 4:
                if (within(age, 90, 149)) p.speed += k.step;
                if (within(age, 90, 149)) p.angle += PI / 90;
                break;
            case 5:
                if (within(age, 120, 179)) p.speed += k.step;
                if (within(age, 120, 239)) p.angle += PI / 90;
                break;
            default:
                break;
        }
        // This comes after the last window, which closes at age 239. It matters for the curling
        // rings only, since the others start with persistent at 0.
        if (age == 300) p.persistent = 0;
    }
}

// The boss charges at the player again and again, leaving nested ring ellipses that spiral inwards, and a
// slowly turning stream.
void Chapter3BossPatternsC::barrage024(BarrageBoss& b, const Row024& k) {
    int c = b.frameCount;
    if (c % k.period == 0) {
        // The rings are laid around the spot the boss is leaving: the charge has not moved it yet.
        float bx = K::bossX(b), by = K::bossY(b);
        IPlayerInfoGettable* player = Calculator::getInstance().player;
        b.boss->moveTo(player->getX(), player->getY(), k.chargeFrames);
        BulletPrm p = K::shot(BulletType::Ofuda, 0, 0, 0);
        float step = 2.0f * PI / (float)k.ringSize;
        for (int l = 0; l < k.layers.n; l++) {
            // The entries of layers serve here as size factors, not as frames.
            float m = (float)k.layers.v[l];
            float r = randPlusMinus(PI);
            for (int i = 0; i < k.ringSize; i++) {
                float a = r + (float)i * step;
                K::fire(b, p, bx + 35 * m * cosOf(a), by + k.halfAxis * m * sinOf(a), a);
            }
        }
        K::sound(SeId::EnemyShot);
    }
    if (c % k.streamPeriod == 0) {
        float bx = K::bossX(b), by = K::bossY(b);
        BulletPrm p = K::shot(BulletType::Ofuda, 2, 1, 0);
        float step = 2.0f * PI / (float)k.streamBullets;
        // The turn follows the raw counter: on Normal 6 frames x 2 degrees = 12 per shot. Bullets
        // start at rest, so those laid during a charge mark the boss's path until they set off at
        // age 60.
        float turn = (float)c * k.streamTurn;
        for (int i = 0; i < k.streamBullets; i++) K::fire(b, p, bx, by, (float)i * step + turn);
        K::sound(SeId::EnemyShotSmall);
    }
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        if (p.state == 0 && within(p.count, 60, 119)) {
            // Sixty steps bring the speed to -3 while the heading swings back by 120 degrees.
            // Moving backwards along a turning heading makes the inward spiral.
            p.speed -= 0.05f;
            p.angle -= PI / 90;
        } else if (p.state == 1 && within(p.count, 60, 149)) {
            p.speed += 0.05f;
        }
    }
}

// Pairs of identical rings that twist apart, one clockwise and one counter-clockwise.
void Chapter3BossPatternsC::barrage025(BarrageBoss& b, const Row025& k) {
    int c = b.frameCount;
    if (c % 240 == 239) b.boss->moveRandom(50);
    if (c % k.period == 0) {
        float bx = K::bossX(b), by = K::bossY(b);
        // One offset is drawn for both rings, so each talisman starts exactly on its twin. Drawing
        // it inside the loop would break the mirror image.
        float r = randPlusMinus(PI);
        for (int s = 0; s < 2; s++) {
            BulletPrm p = K::shot(BulletType::Ofuda, 0, s, k.speed);
            p.persistent = 1;
            K::ring(b, p, bx, by, k.ringSize, r);
        }
        K::sound(SeId::EnemyShot);
    }
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        // At most 120 steps of 2 degrees turn each ring by about 240 degrees, in opposite senses,
        // after which the talismans fly straight. A wider circle comes from a higher speed, not
        // from the turn rate.
        if (p.state == 0 && p.count < 120) p.angle += PI / 90;
        if (p.state == 1 && p.count < 120) p.angle -= PI / 90;
        if (p.count > 300) p.persistent = 0;
    }
}

// Walls of talismans along the four edges of the field, each firing aimed shots on its own rhythm, and aimed
// rings from the boss. The phase runs longer than the usual limit.
void Chapter3BossPatternsC::barrage026(BarrageBoss& b, const Row026& k) {
    int c = b.frameCount;
    if (c == 0) {
        b.boss->time.set(5100);
        b.boss->timeLimit = 5100;
    }
    if (c % 240 == 239) b.boss->moveRandom(50);
    // Testing for the last frame of the period holds back the first ring: on Easy it comes at
    // frame 199, not at 0.
    if (c % k.aimPeriod == k.aimPeriod - 1) {
        float aim = K::aimFromBoss(b);
        K::ring(b, K::shot(BulletType::Ofuda, 2, 5, k.aimSpeed), K::bossX(b), K::bossY(b), k.aimRingSize,
                aim);
        K::sound(SeId::EnemyShot);
    }
    // The walls: left and right upwards, top rightwards, bottom leftwards, every talisman facing inwards.
    const float rise = 932.0f / 34.0f;
    BulletPrm wall = K::shot(BulletType::Ofuda, 0, 0, 0);
    bool laid = false;
    for (int w = 0; w < 4; w++) {
        // On Normal and Hard frame 69 lies in both the right and the top window, so two talismans
        // are laid in one frame. The laid flag keeps that to a single sound.
        if (c < k.wallFirst[w] || c > k.wallLast[w]) continue;
        // The wall's index becomes its state, which later sets its firing rhythm.
        wall.state = w;
        switch (w) {
            case 0:
                K::fire(b, wall, 16, 946 - (float)c * rise, 0);
                break;
            case 1:
                // The 35 here, like 69 and 100 below, is the frame at which that wall starts in
                // the Normal and Hard rows. Moving a window means changing these as well.
                K::fire(b, wall, 880, 946 - (float)(c - 35) * rise, PI);
                break;
            case 2:
                K::fire(b, wall, 14 + (float)(c - 69) * 28, 16, HALF_PI);
                break;
            default:
                K::fire(b, wall, 882 - (float)(c - 100) * 28, 944, -HALF_PI);
                break;
        }
        laid = true;
    }
    if (laid) K::sound(SeId::EnemyShot);
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        if (p.state >= 0 && p.state <= 3) {
            // Skipped shots are not made up. A left-wall talisman laid at frame 0 reaches count
            // 179 before frame 190, so on Normal it misses that shot and next fires at count 539.
            if (k.holdLeftWall && p.state == 0 && c < 190) continue;
            // Each talisman first fires at count 179. After that the walls drift apart, as their
            // periods are 360, 389, 418 and 447 frames.
            if (p.count % (360 + 29 * p.state) == 179) {
                K::fire(b, K::shot(BulletType::Ofuda, 0, 4, 1), p.x, p.y, K::aimFrom(p.x, p.y));
                K::sound(SeId::EnemyShotSmall);
            }
        } else if (p.state == 4 && p.count < 30) {
            // At most 30 steps add 1.5 to the starting speed of 1. The boss's own rings carry
            // state 5, so they keep the speed they were fired with.
            K::addDouble(p.speed, 0.05);
        }
    }
}
