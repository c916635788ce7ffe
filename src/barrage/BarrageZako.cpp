#include "barrage/BarrageZako.h"

#include <cmath>

#include "app/BulletType.h"
#include "app/Helpers.h"
#include "kit/system.h"
#include "play/BulletEffectRegistable.h"
#include "play/Calculator.h"
#include "play/IPlayerInfoGettable.h"

BarrageZako::BarrageZako(std::shared_ptr<Enemy> enemy, EnemyAppearRecord record, IPlayerInfoGettable* player,
                         BulletEffectRegistable* effects)
    : Barrage(player, effects), enemy(std::move(enemy)), record(record) {}

// The enemy is released first (a member), then the base turns the remaining bullets into vanishing pictures.
BarrageZako::~BarrageZako() = default;

bool BarrageZako::update() {
    Barrage::update();
    int type = record.barrageType;
    if (0 <= type && type < 100) {
        runPattern(type);
    } else if (!badTypeReported) {
        // Once per barrage: the debug text is kept on screen, so once is enough to be seen, and a line per
        // frame would push every other message out.
        PrintDebugText("弾幕タイプの指定が不正です");
        badTypeReported = true;
    }
    moveBullets();
    if (bullets.empty() && !enemyAlive()) return false;
    frameCount += 1;
    return true;
}

void BarrageZako::draw() { drawBullets(); }

// ---------------------------------------------------------------------------------------------------------
// Vocabulary

bool BarrageZako::volleyDue(const Volleys& v) const {
    if (!enemyAlive() || frameCount > v.last) return false;
    int r = frameCount % v.period;
    for (int k = 0; k < v.offsetCount; k++)
        if (r == v.offsets[k]) return true;
    return false;
}

float BarrageZako::aimFrom(float x, float y) const {
    IPlayerInfoGettable* target = Calculator::getInstance().player;
    if (target == nullptr) return 0;
    return (float)std::atan2((double)(target->getY() - y), (double)(target->getX() - x));
}

BulletPrm BarrageZako::shot(float x, float y, float speed, float angle) const {
    BulletPrm p;
    p.x = x;
    p.y = y;
    p.speed = speed;
    p.angle = angle;
    p.type = record.bulletType;
    p.color = record.bulletColor;
    return p;
}

void BarrageZako::fire(const BulletPrm& p, SeId::Id sound) {
    bullets.push_back(new Bullet(p));
    SE::getInstance().request[sound] = true;
}

void BarrageZako::fans(int fanCount, int n, float first, float d, float shift, float fanStep, float speed,
                       SeId::Id sound) {
    for (int j = 0; j < fanCount; j++)
        for (int i = 0; i < n; i++) fireFromEnemy(speed, first + i * d + shift + j * fanStep, sound);
}

// ---------------------------------------------------------------------------------------------------------
// Types 1 to 11

namespace {
constexpr float pi = BarrageZako::pi;
constexpr SeId::Id shotSe = SeId::EnemyShot;
constexpr SeId::Id smallSe = SeId::EnemyShotSmall;
constexpr int untilDeath = BarrageZako::untilDeath;
}  // namespace

// Type 1: one aimed shot that slows down; four on one line, each 1.3 faster, on Hard.
namespace {
constexpr int type1Bullets[3] = {1, 1, 4};
}
void BarrageZako::aimedShotThatSlows(Level level) {
    if (volleyDue(once)) {
        float a = aim();
        for (int i = 0; i < type1Bullets[level]; i++) fireFromEnemy(graded(8, 1.3, i), a, shotSe);
    }
    slowWhileYoung(30, 0.2f);
}

// Type 2: type 1's volley at a fixed period.
namespace {
constexpr BarrageZako::Volleys type2Volleys[3] = {
    {90, {0}, 1, untilDeath},
    {60, {0}, 1, 240},
    {60, {0}, 1, untilDeath},
};
}
void BarrageZako::aimedShotsAtPeriod(Level level) {
    if (volleyDue(type2Volleys[level])) {
        float a = aim();
        for (int i = 0; i < type1Bullets[level]; i++) fireFromEnemy(graded(8, 1.3, i), a, shotSe);
    }
    slowWhileYoung(30, 0.2f);
}

// Type 3: fans at the player and a quarter turn apart to either side (on Hard also straight away from it).
namespace {
struct FansRule {
    BarrageZako::Volleys when;
    int fans;  // also the bullets per fan
    float spacing;
    float speed;
};
const FansRule type3[3] = {
    {{200, {0, 5, 10}, 3, 10}, 3, pi / 50, 8},
    {{100, {0, 10, 20}, 3, untilDeath}, 3, pi / 30, 8},
    {{100, {0, 10, 20, 30, 40}, 5, untilDeath}, 5, pi / 30, 10},
};
}  // namespace
void BarrageZako::fansFrontAndSides(Level level) {
    const FansRule& r = type3[level];
    if (volleyDue(r.when)) {
        float a = aim();
        int m = (r.fans - 1) / 2;
        fans(r.fans, r.fans, a - m * r.spacing, r.spacing, -(m * (pi / 2)), pi / 2, r.speed, shotSe);
    }
    slowWhileYoung(30, 0.2f);
}

// Type 4: aimed wedges of graded speeds, leaning one way on even hundreds of the counter, the other on odd.
namespace {
struct WedgeRule {
    BarrageZako::Volleys when;
    int rows;
    float halfWidth;
    float rowStep;
    double oddBase;   // speed of an odd volley's slowest bullet
    double evenBase;  // speed of an even volley's fastest bullet
};
const WedgeRule type4[3] = {
    {{100, {0}, 1, 300}, 7, pi / 20, pi / 60, 3.0, 5.2},
    {{100, {0}, 1, 300}, 9, pi / 15, pi / 60, 3.0, 5.2},
    {{80, {0}, 1, 240}, 13, 0.37699115f, pi / 50, 3.4, 5.6},
};
}  // namespace
void BarrageZako::gradedWedges(Level level) {
    const WedgeRule& r = type4[level];
    if (!volleyDue(r.when)) return;
    float a = aim();
    bool odd = (frameCount / 100) % 2 == 1;
    for (int row = 0; row < r.rows; row++) {
        for (int k = row; k < r.rows; k++) {
            if (odd)
                fireFromEnemy(graded(r.oddBase, 0.2, k), (a - r.halfWidth) + row * r.rowStep, shotSe);
            else
                fireFromEnemy(graded(r.evenBase, -0.2, k), (a + r.halfWidth) - row * r.rowStep, shotSe);
        }
    }
}

// Type 5: bursts straight down; on Hard three abreast and one more at the player.
namespace {
constexpr BarrageZako::Volleys type5Volleys = {60, {0, 8, 16}, 3, untilDeath};
struct DownRule {
    float offsets[3];
    int columns;
    bool aimed;
};
constexpr DownRule type5[3] = {{{0}, 1, false}, {{0}, 1, false}, {{-40, 0, 40}, 3, true}};
}  // namespace
void BarrageZako::burstsStraightDown(Level level) {
    const DownRule& r = type5[level];
    if (volleyDue(type5Volleys)) {
        for (int k = 0; k < r.columns; k++) fire(enemy->x + r.offsets[k], enemy->y, 8, pi / 2, shotSe);
        if (r.aimed) fireFromEnemy(9, aim(), shotSe);
    }
    slowWhileYoung(50, 0.1f);
}

// Types 6 and 7 (Easy): a spiral whose bullets come to rest, wait, then speed away again.
struct BarrageZako::SpiralRule {
    Volleys when;
    int speedUpUntil;  // last bullet age that still gains speed
};
void BarrageZako::spiral(const SpiralRule& rule) {
    if (volleyDue(rule.when)) fireFromEnemy(5, frameCount * pi / 30, shotSe);
    steer([&](BulletPrm& b) {
        if (b.count < 25) b.speed -= 0.2f;
        if (60 < b.count && b.count <= rule.speedUpUntil) b.speed += 0.1f;
    });
}
void BarrageZako::stopStartSpiral(Level level) {
    static const SpiralRule type6[3] = {
        {{4, {0}, 1, 59}, 110},
        {{2, {1}, 1, 59}, 120},
        {{1, {0}, 1, 59}, 130},
    };
    spiral(type6[level]);
}

// Type 7: the spiral on every counter (Easy); on Normal and Hard in two speed layers that restart apart.
void BarrageZako::layeredSpiral(Level level) {
    if (level == Easy) {
        static const SpiralRule dense = {{1, {0}, 1, 59}, 110};
        spiral(dense);
        return;
    }
    static const Volleys type7Volleys[3] = {{1, {0}, 1, 59}, {2, {1}, 1, 59}, {1, {0}, 1, 59}};
    if (volleyDue(type7Volleys[level])) {
        float angle = frameCount * pi / 30;
        for (int layer = 0; layer < 2; layer++) {
            BulletPrm p = shot(enemy->x, enemy->y, layer == 0 ? 5.0f : 7.0f, angle);
            p.state = layer;
            fire(p, shotSe);
        }
    }
    steer([](BulletPrm& b) {
        if (b.count < 35) {
            b.speed -= 0.2f;
            if (b.speed < 0) b.speed = 0;
        }
        if (60 < b.count && b.count <= 120) b.speed = (float)(b.speed + (0.1 + 0.04 * b.state));
    });
}

// Type 8: aimed shots scattered at random.
namespace {
struct ScatterRule {
    BarrageZako::Volleys when;
    float spread;
};
const ScatterRule type8[3] = {
    {{30, {0}, 1, 179}, pi / 3},
    {{12, {0}, 1, 179}, pi / 4},
    {{3, {0}, 1, 239}, pi / 3},
};
}  // namespace
void BarrageZako::scatteredAimedShots(Level level) {
    const ScatterRule& r = type8[level];
    if (volleyDue(r.when)) fireFromEnemy(10, aim() + randPlusMinus(r.spread), shotSe);
    slowWhileYoung(50, 0.1f);
}

// Type 9: spokes that turn with the enemy's own age, a little jitter on each bullet.
namespace {
struct SpokeRule {
    BarrageZako::Volleys when;
    int spokes;
    float turn;  // per enemy frame
    float jitter;
    float speed;
};
const SpokeRule type9[3] = {
    {{10, {0}, 1, 179}, 2, pi / 90, pi / 250, 7.5f},
    {{3, {0}, 1, 179}, 3, pi / 90, pi / 360, 8},
    {{2, {0}, 1, 179}, 4, pi / 60, pi / 360, 11},
};
}  // namespace
void BarrageZako::turningSpokes(Level level) {
    const SpokeRule& r = type9[level];
    if (volleyDue(r.when)) {
        float start = pi / 2 - enemy->frame * r.turn;
        for (int i = 0; i < r.spokes; i++)
            fireFromEnemy(r.speed, start + i * (2 * pi / r.spokes) + randPlusMinus(r.jitter), smallSe);
    }
    slowWhileYoung(50, 0.1f);
}

// Type 10: rings at a random rotation, one draw per ring.
namespace {
struct RingRule {
    BarrageZako::Volleys when;
    int bullets;
    float speed;
};
const RingRule type10[3] = {
    {{100, {0}, 1, 200}, 10, 7.5f},
    {{50, {0}, 1, 199}, 20, 8},
    {{35, {0}, 1, 199}, 30, 9},
};
}  // namespace
void BarrageZako::randomRings(Level level) {
    const RingRule& r = type10[level];
    if (volleyDue(r.when)) {
        float base = randPlusMinus(pi);
        fan(r.bullets, base, 2 * pi / r.bullets, r.speed, smallSe);
    }
    slowWhileYoung(50, 0.1f);
}

// Type 11: one aimed burst in three directions, one bullet per speed in each, slowest first.
namespace {
struct SpeedsBurstRule {
    float spacing;
    float speeds[4];
    int speedCount;
};
const SpeedsBurstRule type11[3] = {
    {pi / 80, {8, 11}, 2},
    {pi / 30, {9, 12}, 2},
    {pi / 20, {6, 8, 10, 12}, 4},
};
}  // namespace
void BarrageZako::aimedBurstOfSpeeds(Level level) {
    const SpeedsBurstRule& r = type11[level];
    if (volleyDue(once)) {
        float a = aim();
        for (int j = 0; j < 3; j++)
            for (int s = 0; s < r.speedCount; s++)
                fireFromEnemy(r.speeds[s], (a - r.spacing) + j * r.spacing, smallSe);
    }
    slowWhileYoung(40, 0.1f);
}

// ---------------------------------------------------------------------------------------------------------
// Types 12 to 22

// Type 12: one aimed shot that comes to rest, waits ten frames and bursts into a fan aimed afresh.
// The fragments are plain grains of colour 0 and fly straight.
void BarrageZako::shotThatBursts(Level level) {
    if (volleyDue(once)) fireFromEnemy(12, aim(), shotSe);
    steer([&](BulletPrm& b) {
        if (b.state != 0) return;
        if (b.count < 120) b.speed -= 0.1f;
        if (b.count != 130) return;
        b.alive = 0;
        if (effects != nullptr) effects->registerDisappearEffect(b.x, b.y);
        float x = b.x, y = b.y;
        float first = aimFrom(x, y) - pi / 4;
        auto fragment = [&](float speed, float angle) {
            BulletPrm p;
            p.x = x;
            p.y = y;
            p.speed = speed;
            p.angle = angle;
            p.type = BulletType::Kome;
            p.color = 0;
            p.state = 1;
            fire(p, shotSe);
        };
        if (level == Hard) {
            for (int layer = 0; layer < 2; layer++)
                for (int i = 0; i < 15; i++)
                    fragment((float)(1.0 + 0.1 * i + layer), (float)(first + i * ((double)pi / 25)));
        } else {
            int n = level == Easy ? 7 : 11;
            float g = (pi / 2) / n;
            for (int i = 0; i < n; i++) fragment(graded(1.0, 0.1, i), first + i * g);
        }
    });
}

// Type 13: three-way bursts a third of a turn apart; each bullet draws its angle jitter, then its speed.
namespace {
struct ThreeWayRule {
    int period;
    float jitter;
};
const ThreeWayRule type13[3] = {{14, pi / 60}, {5, pi / 30}, {3, pi / 20}};
}  // namespace
void BarrageZako::jitteredThreeWay(Level level) {
    const ThreeWayRule& r = type13[level];
    if (!volleyDue({r.period, {0}, 1, untilDeath})) return;
    float a = aim();
    for (int i = 0; i < 3; i++) {
        float angle = (a + randPlusMinus(r.jitter)) + i * (2 * pi / 3);
        float speed = 7 + randPlusMinus(1.0f);
        fireFromEnemy(speed, angle, shotSe);
    }
}

// Type 14: a short stream of slow shots straight down; three abreast, 5 pixels apart, on Hard.
namespace {
struct StreamRule {
    BarrageZako::Volleys when;
    int columns;
    float gap;
};
const StreamRule type14[3] = {
    {{5, {0}, 1, 29}, 1, 0},
    {{5, {0}, 1, 39}, 1, 0},
    {{4, {0}, 1, 39}, 3, 5},
};
}  // namespace
void BarrageZako::slowStreamDown(Level level) {
    const StreamRule& r = type14[level];
    if (!volleyDue(r.when)) return;
    for (int i = 0; i < r.columns; i++) fire((enemy->x - r.gap) + r.gap * i, enemy->y, 3, pi / 2, shotSe);
}

// Type 15: a few aimed shots; three pi/140 apart on Hard.
namespace {
struct FewShotsRule {
    int period;
    int bullets;
    float spacing;
    float speed;
};
const FewShotsRule type15[3] = {{25, 1, 0, 7}, {10, 1, 0, 7}, {25, 3, pi / 140, 10}};
}  // namespace
void BarrageZako::fewAimedShots(Level level) {
    const FewShotsRule& r = type15[level];
    if (!volleyDue({r.period, {0}, 1, 49})) return;
    fan(r.bullets, aim() - r.spacing, r.spacing, r.speed, smallSe);
}

// Type 16: a stream sweeping clockwise from a quarter turn before the player, in speed layers.
namespace {
struct SweepRule {
    BarrageZako::Volleys when;
    float speeds[5];
    int speedCount;
    float sweep;  // per counter
};
const SweepRule type16[3] = {
    {{2, {0}, 1, 39}, {7}, 1, pi / 20},
    {{1, {0}, 1, 39}, {7, 9, 11}, 3, pi / 20},
    {{1, {0}, 1, 59}, {7, 8, 9, 10, 11}, 5, pi / 40},
};
}  // namespace
void BarrageZako::sweepingLayers(Level level) {
    const SweepRule& r = type16[level];
    if (volleyDue(r.when)) {
        float angle = (aim() - pi / 2) + frameCount * r.sweep;
        for (int s = 0; s < r.speedCount; s++) fireFromEnemy(r.speeds[s], angle, shotSe);
    }
    steer([](BulletPrm& b) {
        if (b.state == 0 && b.count < 50) b.speed -= 0.1f;
    });
}

// Type 17: a curtain dropped along a line from 200 pixels left of the enemy; draws y, angle, speed.
namespace {
const BarrageZako::Volleys type17Volleys[3] = {{4, {0}, 1, 39}, {2, {0}, 1, 39}, {2, {0}, 1, 39}};
}
void BarrageZako::curtainAlongLine(Level level) {
    if (!volleyDue(type17Volleys[level])) return;
    float x = (enemy->x - 200) + 10 * frameCount;
    float y = enemy->y + randPlusMinus(40);
    float angle = pi / 2 + randPlusMinus(pi / 50);
    float speed = 3 + randPlusMinus(1.0f);
    fire(x, y, speed, angle, shotSe);
}

// Type 18: a rotating star.
namespace {
struct StarRule {
    BarrageZako::Volleys when;
    int points;
};
const StarRule type18[3] = {{{6, {0}, 1, 119}, 5}, {{3, {0}, 1, 119}, 6}, {{2, {0}, 1, 119}, 6}};
}  // namespace
void BarrageZako::rotatingStar(Level level) {
    const StarRule& r = type18[level];
    if (!volleyDue(r.when)) return;
    fan(r.points, frameCount * (pi / 60), 2 * pi / r.points, 4, smallSe);
}

// Type 19: aimed shots that start still and accelerate apart, each at its own rate, without limit.
namespace {
constexpr int type19Bullets[3] = {2, 4, 6};
}
void BarrageZako::acceleratingApart(Level level) {
    if (volleyDue(once)) {
        float a = aim();
        for (int i = 0; i < type19Bullets[level]; i++) {
            BulletPrm p = shot(enemy->x, enemy->y, 0, a);
            p.work[0] = graded(0.01, 0.01, i);
            fire(p, smallSe);
        }
    }
    steer([](BulletPrm& b) {
        if (b.state == 0) b.speed += b.work[0];
    });
}

// Type 20: aimed fans every 20 frames.
namespace {
struct FanSetRule {
    int fans;
    int bullets;
    float lead;  // the first bullet of the first fan sits this far before the aim
    float spacing;
    float shift;
    float fanStep;
};
const FanSetRule type20[3] = {
    {3, 2, pi / 100, pi / 50, -(pi / 4), pi / 4},
    {1, 3, pi / 30, pi / 30, 0, 0},
    {10, 5, pi / 30, pi / 60, 0, pi / 5},
};
}  // namespace
void BarrageZako::aimedFans(Level level) {
    const FanSetRule& r = type20[level];
    if (!volleyDue({20, {0}, 1, 89})) return;
    fans(r.fans, r.bullets, aim() - r.lead, r.spacing, r.shift, r.fanStep, 9, shotSe);
}

// Type 21: one tight aimed burst; ten of them around the circle on Hard.
namespace {
const FanSetRule type21[3] = {
    {1, 3, pi / 180, pi / 180, 0, 0},
    {1, 3, pi / 180, pi / 180, 0, 0},
    {10, 3, pi / 50, pi / 50, 0, pi / 5},
};
}  // namespace
void BarrageZako::tightAimedBurst(Level level) {
    const FanSetRule& r = type21[level];
    if (!volleyDue(once)) return;
    fans(r.fans, r.bullets, aim() - r.lead, r.spacing, r.shift, r.fanStep, 8, shotSe);
}

// Type 22 (Easy, Normal): shots from points on a ring around the enemy, each aimed from its own start.
namespace {
struct RingAimRule {
    int period;
    int bullets;
    float radius;
    float speed;
};
const RingAimRule type22[2] = {{20, 5, 20, 6}, {7, 12, 40, 14}};
}  // namespace
void BarrageZako::aimedShotsFromRing(Level level) {
    const RingAimRule& r = type22[level];
    if (!volleyDue({r.period, {0}, 1, untilDeath})) return;
    for (int i = 0; i < r.bullets; i++) {
        float b = i * (2 * pi / r.bullets);
        float x = enemy->x + r.radius * (float)std::cos((double)b);
        float y = enemy->y + r.radius * (float)std::sin((double)b);
        float angle = aimFrom(x, y);
        float speed = r.speed + randPlusMinus(3);
        fire(x, y, speed, angle, shotSe);
    }
}

// Type 22 (Hard): four layers of a stream sweeping clockwise from a quarter turn before the player.
void BarrageZako::sweepingStream() {
    if (volleyDue({1, {0}, 1, 59})) {
        float angle = (aim() - pi / 2) + frameCount * (pi / 40);
        for (int i = 0; i < 4; i++) fireFromEnemy(graded(6, 0.5, i), angle, shotSe);
    }
    steer([](BulletPrm& b) {
        if (b.state == 0 && b.count < 50) b.speed -= 0.1f;
    });
}

// ---------------------------------------------------------------------------------------------------------
// Types 23 to 32 (Hard fires only type 30 of these)

// Type 23: a fast three-way shot, the middle bullet in colour 2 and the outer ones in colour 0.
namespace {
struct ThreeShotRule {
    int period;
    float spread;
    float speed;
};
const ThreeShotRule type23[2] = {{15, pi / 4, 8}, {6, pi / 10, 16}};
}  // namespace
void BarrageZako::fastThreeWay(Level level) {
    const ThreeShotRule& r = type23[level];
    if (!volleyDue({r.period, {0}, 1, untilDeath})) return;
    float a = aim();
    for (int i = 0; i < 3; i++) {
        BulletPrm p = shot(enemy->x, enemy->y, r.speed, (a - r.spread) + i * r.spread);
        p.color = i == 1 ? 2 : 0;
        fire(p, shotSe);
    }
}

// Type 24: still shots scattered about the enemy (x drawn first, then y) that speed up toward the player.
namespace {
struct StillScatterRule {
    int period;
    int bullets;
    double acceleration;
};
const StillScatterRule type24[2] = {{35, 2, 0.04}, {6, 3, 0.06}};
}  // namespace
void BarrageZako::stillShotsSpeedUp(Level level) {
    const StillScatterRule& r = type24[level];
    if (volleyDue({r.period, {0}, 1, 239})) {
        float a = aim();
        for (int i = 0; i < r.bullets; i++) {
            float x = enemy->x + randPlusMinus(100);
            float y = enemy->y + randPlusMinus(20);
            fire(x, y, 0, a, shotSe);
        }
    }
    double acceleration = r.acceleration;
    steer([&](BulletPrm& b) {
        if (b.state == 0 && b.count < 240) b.speed = (float)(b.speed + acceleration);
    });
}

// Type 25: three aimed shots, each jittered by up to a quarter turn.
namespace {
struct JitterShotRule {
    int period;
    float speed;
};
const JitterShotRule type25[2] = {{15, 6}, {5, 10}};
}  // namespace
void BarrageZako::jitteredAimedShots(Level level) {
    const JitterShotRule& r = type25[level];
    if (!volleyDue({r.period, {0}, 1, 119})) return;
    float a = aim();
    for (int i = 0; i < 3; i++) fireFromEnemy(r.speed, a + randPlusMinus(pi / 2), shotSe);
}

// Types 26 and 27: a rotating cross, clockwise (26) or anticlockwise (27).
namespace {
struct CrossRule {
    int period;
    float speed;
};
const CrossRule type26[2] = {{6, 5}, {3, 9}};
}  // namespace
void BarrageZako::rotatingCross(Level level, bool anticlockwise) {
    const CrossRule& r = type26[level];
    if (!volleyDue({r.period, {0}, 1, 239})) return;
    double turn = (double)(frameCount * 0.052359879f) * 1.01;
    for (int i = 0; i < 4; i++) {
        double arm = i * (double)(pi / 2);
        fireFromEnemy(r.speed, (float)(anticlockwise ? arm - turn : turn + arm), shotSe);
    }
}

// Type 28: two interleaved stars of grains spinning anticlockwise at different rates.
namespace {
struct SpinStar {
    int period;
    int arms;
    float armSpacing;
    float speeds[3];
    int speedCount;
    int color;
    double rate;  // turn per counter
};
struct TwoStarsRule {
    SpinStar a, b;
};
const TwoStarsRule type28[2] = {
    {{14, 4, pi / 2, {3, 5}, 2, 6, 0.05916666328907012},
     {27, 3, 2 * pi / 3, {3.5f, 5.5f}, 2, 3, 0.07190036994894755}},
    {{3, 4, pi / 2, {5, 7, 9}, 3, 6, 0.05916666328907012},
     {10, 4, pi / 2, {5, 7, 9}, 3, 3, 0.07190036994894755}},
};
}  // namespace
void BarrageZako::twoSpinningStars(Level level) {
    const TwoStarsRule& r = type28[level];
    for (const SpinStar* star : {&r.a, &r.b}) {
        if (!volleyDue({star->period, {0}, 1, 499})) continue;
        for (int j = 0; j < star->arms; j++) {
            float base = j * star->armSpacing;
            for (int s = 0; s < star->speedCount; s++) {
                BulletPrm p =
                    shot(enemy->x, enemy->y, star->speeds[s], (float)(base - frameCount * star->rate));
                p.type = BulletType::Kome;
                p.color = star->color;
                fire(p, shotSe);
            }
        }
    }
}

// Type 29: a field of still grains laid one by one, all set moving together when the laying stops, the
// later ones faster.
namespace {
struct StillFieldRule {
    BarrageZako::Volleys when;
    int moveUntil;  // the acceleration runs while last volley < counter < moveUntil
    float divisor;
    double acceleration;
};
const StillFieldRule type29[2] = {
    {{5, {0}, 1, 279}, 480, 20000, 0.02},
    {{3, {1, 2}, 2, 439}, 640, 10000, 0.04},
};
}  // namespace
void BarrageZako::fieldOfStillShots(Level level) {
    const StillFieldRule& r = type29[level];
    if (volleyDue(r.when)) {
        float x = enemy->x + randPlusMinus(400);
        float y = enemy->y + randPlusMinus(180);
        BulletPrm p = shot(x, y, 0, aim());
        p.type = BulletType::Kome;
        p.color = 0;
        p.state = frameCount / 2;
        fire(p, shotSe);
    }
    int layingStops = r.when.last + 1;
    if (layingStops < frameCount && frameCount < r.moveUntil) {
        steer([&](BulletPrm& b) {
            b.speed = (float)(b.speed + ((double)(b.state / r.divisor) + r.acceleration));
        });
    }
}

// Type 30: aimed bursts; those fired before counter 40 slow down while the counter is below 40.
namespace {
struct SlowFirstRule {
    int period;
    int bullets;
    float lead;
    float spacing;
};
const SlowFirstRule type30[3] = {{60, 1, 0, 0}, {60, 3, pi / 4, pi / 4}, {20, 5, pi / 4, pi / 8}};
}  // namespace
void BarrageZako::burstsFirstSlows(Level level) {
    const SlowFirstRule& r = type30[level];
    if (volleyDue({r.period, {10}, 1, 239})) fan(r.bullets, aim() - r.lead, r.spacing, 8, shotSe);
    if (frameCount < 40) steer([](BulletPrm& b) { b.speed = (float)(b.speed - 0.1); });
}

// Type 31: spokes turning with the enemy's age, two bullets side by side on each.
namespace {
struct PairedSpokeRule {
    int period;
    int spokes;
    float spacing;
    float offsets[2];
    float jitter;
    float speed;
};
const PairedSpokeRule type31[2] = {
    {10, 2, pi, {0, 10}, 0.012566371f, 7.5f},
    {3, 3, 2 * pi / 3, {0, 5}, 0.0087266462f, 8},
};
}  // namespace
void BarrageZako::pairedSpokes(Level level) {
    const PairedSpokeRule& r = type31[level];
    if (volleyDue({r.period, {0}, 1, 179})) {
        for (int i = 0; i < r.spokes; i++) {
            float base = i * r.spacing;
            for (float offset : r.offsets) {
                float jitter = randPlusMinus(r.jitter);
                float angle = (pi / 2 - enemy->frame * 0.0349065848f) + base + jitter;
                fire(enemy->x - 5 + offset, enemy->y, r.speed, angle, smallSe);
            }
        }
    }
    slowWhileYoung(50, 0.1f);
}

// Type 32: two rings side by side, each at its own random rotation.
namespace {
struct TwoRingsRule {
    BarrageZako::Volleys when;
    int bullets;
    float spacing;
    float speed;
};
const TwoRingsRule type32[2] = {
    {{100, {0}, 1, 200}, 10, pi / 5, 7.5f},
    {{50, {0}, 1, 199}, 20, pi / 10, 8},
};
}  // namespace
void BarrageZako::twoRandomRings(Level level) {
    const TwoRingsRule& r = type32[level];
    if (volleyDue(r.when)) {
        for (float dx : {-5.0f, 5.0f}) {
            float rotation = randPlusMinus(pi);
            for (int i = 0; i < r.bullets; i++)
                fire(enemy->x + dx, enemy->y, r.speed, i * r.spacing + rotation, smallSe);
        }
    }
    slowWhileYoung(50, 0.1f);
}
