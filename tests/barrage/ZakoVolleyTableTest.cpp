// The ordinary-enemy patterns (types 1 to 32) on Easy, Normal and Hard: for each type, level and volley,
// every bullet the volley fires: its kind, colour, state, start point, speed and direction; then, for chosen
// bullets, the speed after each steering step that matters. The enemy stands at (448, 240) and the player at
// (648, 640), so every aimed angle is relative to one known aim. Random parts are checked against the kit's
// documented generator: a 32-bit Mersenne Twister seeded with the seed, RandomUpTo(m) taking the top 32 bits
// of (next output) x (m + 1); the kit is seeded afresh before every frame. A volley is read as the pattern
// call leaves it: the call's own steering pass has already taken its first step (written as the fired value
// and that step).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "../play/FakePlayer.h"
#include "TestBarrage.h"
#include "app/BulletType.h"
#include "app/GameData.h"
#include "app/SE.h"
#include "barrage/BarrageZakoEasy.h"
#include "barrage/BarrageZakoHard.h"
#include "barrage/BarrageZakoNormal.h"
#include "kit/random.h"
#include "play/BulletKilledEffectMgr.h"
#include "play/Calculator.h"

namespace zako_volley_table_test {

namespace {
constexpr float PI = 3.1415927f;
constexpr float enemyX = 448, enemyY = 240;
constexpr float playerX = 648, playerY = 640;
constexpr int enemyAgeAtCounter0 = 100;  // the enemy's own frame count when its barrage sees counter 0
constexpr int rowType = BulletType::Yosei, rowColor = 5;
constexpr int E = 0, N = 1, H = 2;

// The aim from the enemy: atan2 in double, kept as a float.
float aimFrom(float x, float y) { return (float)std::atan2((double)(playerY - y), (double)(playerX - x)); }
const float AIM = aimFrom(enemyX, enemyY);

int seedOf(int counter) { return 9100 + counter; }

// The kit's generator as documented, and the game's randPlusMinus on it.
struct Mirror {
    std::mt19937 g;
    explicit Mirror(int seed) : g((uint32_t)seed) {}
    float plusMinus(float x) {
        uint32_t draw = (uint32_t)(((uint64_t)g() * 1000001ull) >> 32);
        return (float)draw / 500000.0f * x - x;
    }
};

// Type 12's shot: 120 steps of 12 - 0.1 k (k = 1..120), then at rest until it bursts at count 130.
const float burstDistance = 12 * 120 - 0.1f * (120 * 121 / 2);
// Types 26 and 27: the cross's turn at a counter (the first product in float, the rest double).
float crossTurn(int counter) { return (float)((double)(counter * 0.052359879f) * 1.01); }
// Type 28: the two stars' turn at a counter.
float starA(int counter) { return (float)(-counter * 0.05916666328907012); }
float starB(int counter) { return (float)(-counter * 0.07190036994894755); }

// ---------------------------------------------------------------------------------------------------------
// The rig: a barrage of one level and type that logs, per frame, the bullets its pattern call appended.

struct FiredLog {
    virtual ~FiredLog() = default;
    std::vector<BulletPrm> shots;  // as the pattern call left them, before they move
    std::vector<Bullet*> fired;    // the same bullets, to follow them later
};

#define ZAKO_LOG_SLOT(n)                                         \
    void Barrage##n() override {                                 \
        size_t before = this->bullets.size();                    \
        Level::Barrage##n();                                     \
        for (size_t i = before; i < this->bullets.size(); i++) { \
            this->shots.push_back(this->bullets[i]->prm);        \
            this->fired.push_back(this->bullets[i]);             \
        }                                                        \
    }

template <class Level>
class Logging : public Level, public FiredLog {
  public:
    using Level::Level;
    // clang-format off
    ZAKO_LOG_SLOT(001) ZAKO_LOG_SLOT(002) ZAKO_LOG_SLOT(003) ZAKO_LOG_SLOT(004) ZAKO_LOG_SLOT(005)
    ZAKO_LOG_SLOT(006) ZAKO_LOG_SLOT(007) ZAKO_LOG_SLOT(008) ZAKO_LOG_SLOT(009) ZAKO_LOG_SLOT(010)
    ZAKO_LOG_SLOT(011) ZAKO_LOG_SLOT(012) ZAKO_LOG_SLOT(013) ZAKO_LOG_SLOT(014) ZAKO_LOG_SLOT(015)
    ZAKO_LOG_SLOT(016) ZAKO_LOG_SLOT(017) ZAKO_LOG_SLOT(018) ZAKO_LOG_SLOT(019) ZAKO_LOG_SLOT(020)
    ZAKO_LOG_SLOT(021) ZAKO_LOG_SLOT(022) ZAKO_LOG_SLOT(023) ZAKO_LOG_SLOT(024) ZAKO_LOG_SLOT(025)
    ZAKO_LOG_SLOT(026) ZAKO_LOG_SLOT(027) ZAKO_LOG_SLOT(028) ZAKO_LOG_SLOT(029) ZAKO_LOG_SLOT(030)
    ZAKO_LOG_SLOT(031) ZAKO_LOG_SLOT(032)
    // clang-format on
};
#undef ZAKO_LOG_SLOT

class ZakoVolleyRig {
  public:
    ZakoVolleyRig(int level, int type) {
        GameData::getInstance().resetForTest();
        BulletKilledEffectMgr::getInstance().clear();
        aimed.x = playerX;
        aimed.y = playerY;
        outOfReach.x = outOfReach.y = -100000;  // the barrage's own tests never touch a bullet
        Calculator::getInstance().player = &aimed;
        enemy = std::make_shared<Enemy>();
        enemy->x = enemyX;
        enemy->y = enemyY;
        enemy->alive = true;
        EnemyAppearRecord record{};
        record.barrageType = type;
        record.bulletType = rowType;
        record.bulletColor = rowColor;
        switch (level) {
            case E:
                make<BarrageZakoEasy>(record);
                break;
            case N:
                make<BarrageZakoNormal>(record);
                break;
            default:
                make<BarrageZakoHard>(record);
                break;
        }
    }
    ~ZakoVolleyRig() {
        barrage.reset();
        Calculator::getInstance().player = nullptr;
        GameData::getInstance().resetForTest();
        BulletKilledEffectMgr::getInstance().clear();
        for (bool& r : SE::getInstance().request) r = false;
    }
    ZakoVolleyRig(const ZakoVolleyRig&) = delete;
    ZakoVolleyRig& operator=(const ZakoVolleyRig&) = delete;

    // One frame: the enemy's age for this counter, a fresh seed, the barrage's update.
    void step() {
        int counter = barrage->frameCount;
        enemy->frame = enemyAgeAtCounter0 + counter;
        SeedRandom(seedOf(counter), 0);
        log->shots.clear();
        log->fired.clear();
        barrage->update();
    }
    // Runs up to and including the frame whose pattern call sees `counter`.
    void runTo(int counter) {
        while (barrage->frameCount <= counter) step();
    }
    bool holds(const Bullet* b) const {
        for (Bullet* live : barrage->bullets)
            if (live == b) return true;
        return false;
    }

    FakePlayer aimed, outOfReach;
    RecordingEffects effects;
    std::shared_ptr<Enemy> enemy;
    std::unique_ptr<BarrageZako> barrage;
    FiredLog* log = nullptr;

  private:
    template <class Level>
    void make(const EnemyAppearRecord& record) {
        auto b = std::make_unique<Logging<Level>>(enemy, record, &outOfReach, &effects);
        log = b.get();
        barrage = std::move(b);
    }
};

const char* levelName(int level) { return level == E ? "Easy" : level == N ? "Normal" : "Hard"; }

// ---------------------------------------------------------------------------------------------------------
// The volley table. A row is one block of a volley: bullets [from, from + count) of those the frame fired,
// laid out as fans j (outer) of `inner` bullets i, or as a wedge whose row j holds the indexes j to
// inner - 1. Bullet (j, i): angle = reference + angle + i * angleI + j * angleJ, plus the block's rotation
// and its own draws; speed = speed + i * speedI + j * speedJ; start = enemy + (dx + i * dxI, dy).

enum class Ref { Field, Aim, AimFromStart, AimFromBurst };
struct Draw {
    char what;  // 'x', 'y', 'a' (angle) or 's' (speed)
    float amplitude;
};

struct Volley {
    int type, level, counter, fired;
    int from = 0, count = 0, inner = 0;
    bool wedge = false;
    Ref ref = Ref::Field;
    float angle = 0, angleI = 0, angleJ = 0;
    float speed0 = 0, speedI = 0, speedJ = 0;
    float dx = 0, dxI = 0, dy = 0;
    float ring = 0;  // start on a ring of this radius around the enemy instead
    float xyTolerance = 1e-3f;
    int bulletType = rowType, color = rowColor, state = 0;
    float rotation = 0;       // amplitude of a rotation drawn once before the block's bullets
    std::vector<Draw> draws;  // drawn for each bullet, in this order

    Volley(int type, int level, int counter, int fired)
        : type(type), level(level), counter(counter), fired(fired), count(fired), inner(fired) {}
    Volley part(int f, int c) const {
        Volley v = *this;
        v.from = f;
        v.count = v.inner = c;
        return v;
    }
    Volley fans(int outer, int in) const {
        Volley v = *this;
        v.inner = in;
        v.count = outer * in;
        return v;
    }
    Volley wedgeOf(int rows) const {
        Volley v = *this;
        v.wedge = true;
        v.inner = rows;
        return v;
    }
    Volley dir(float a, float ai = 0, float aj = 0, Ref r = Ref::Field) const {
        Volley v = *this;
        v.ref = r;
        v.angle = a;
        v.angleI = ai;
        v.angleJ = aj;
        return v;
    }
    Volley aimed(float a, float ai = 0, float aj = 0) const { return dir(a, ai, aj, Ref::Aim); }
    Volley speed(float s, float si = 0, float sj = 0) const {
        Volley v = *this;
        v.speed0 = s;
        v.speedI = si;
        v.speedJ = sj;
        return v;
    }
    Volley at(float x, float y = 0, float xi = 0) const {
        Volley v = *this;
        v.dx = x;
        v.dy = y;
        v.dxI = xi;
        return v;
    }
    Volley onRing(float radius) const {
        Volley v = *this;
        v.ring = radius;
        v.ref = Ref::AimFromStart;
        return v;
    }
    Volley kind(int t, int c) const {
        Volley v = *this;
        v.bulletType = t;
        v.color = c;
        return v;
    }
    Volley colour(int c) const { return kind(bulletType, c); }
    Volley withState(int s) const {
        Volley v = *this;
        v.state = s;
        return v;
    }
    Volley rotated(float amplitude) const {
        Volley v = *this;
        v.rotation = amplitude;
        return v;
    }
    Volley drawing(std::vector<Draw> d) const {
        Volley v = *this;
        v.draws = std::move(d);
        return v;
    }
    // The fragments of type 12: from where the shot rests, aimed afresh from there.
    Volley burst(float a, float ai, float aj = 0) const {
        Volley v = dir(a, ai, aj, Ref::AimFromBurst);
        v.dx = burstDistance * std::cos(AIM);
        v.dy = burstDistance * std::sin(AIM);
        v.xyTolerance = 0.05f;
        return v;
    }
};

void PrintTo(const Volley& v, std::ostream* os) {
    *os << "type " << v.type << " " << levelName(v.level) << " counter " << v.counter << " from " << v.from;
}

std::string volleyName(const ::testing::TestParamInfo<Volley>& info) {
    const Volley& v = info.param;
    std::string name =
        "Type" + std::to_string(v.type) + levelName(v.level) + "Counter" + std::to_string(v.counter);
    if (v.from > 0) name += "From" + std::to_string(v.from);
    return name;
}

// The (j, i) index pairs of a block, in firing order.
std::vector<std::pair<int, int>> layout(const Volley& v) {
    std::vector<std::pair<int, int>> out;
    if (v.wedge) {
        for (int j = 0; j < v.inner; j++)
            for (int i = j; i < v.inner; i++) out.push_back({j, i});
    } else {
        for (int n = 0; n < v.count; n++) out.push_back({n / v.inner, n % v.inner});
    }
    return out;
}

// The draws the blocks fired before this one took in the frame, replayed on the mirror.
void skipEarlierDraws(const Volley& v, Mirror& mirror, const std::vector<Volley>& table) {
    for (const Volley& other : table) {
        if (other.type != v.type || other.level != v.level || other.counter != v.counter) continue;
        if (other.from >= v.from) continue;
        if (other.rotation != 0) mirror.plusMinus(other.rotation);
        for (size_t n = 0; n < layout(other).size(); n++)
            for (const Draw& d : other.draws) mirror.plusMinus(d.amplitude);
    }
}

std::vector<Volley> volleyTable();

class ZakoVolleys : public ::testing::TestWithParam<Volley> {};

TEST_P(ZakoVolleys, EveryBulletOfTheVolleyCarriesThePatternsValues) {
    const Volley& v = GetParam();
    ZakoVolleyRig rig(v.level, v.type);
    rig.runTo(v.counter);
    const std::vector<BulletPrm>& shots = rig.log->shots;
    ASSERT_EQ((int)shots.size(), v.fired);
    if (v.fired == 0) return;
    std::vector<std::pair<int, int>> cells = layout(v);
    ASSERT_EQ((int)cells.size(), v.count) << "table row";
    ASSERT_LE(v.from + v.count, v.fired);

    Mirror mirror(seedOf(v.counter));
    skipEarlierDraws(v, mirror, volleyTable());
    float rotation = v.rotation != 0 ? mirror.plusMinus(v.rotation) : 0;
    for (int n = 0; n < v.count; n++) {
        const BulletPrm& p = shots[v.from + n];
        auto [j, i] = cells[n];
        float rx = 0, ry = 0, ra = 0, rs = 0;
        for (const Draw& d : v.draws) {
            float r = mirror.plusMinus(d.amplitude);
            (d.what == 'x' ? rx : d.what == 'y' ? ry : d.what == 'a' ? ra : rs) = r;
        }
        float x = enemyX + v.dx + i * v.dxI + rx, y = enemyY + v.dy + ry;
        if (v.ring != 0) {
            float b = i * (2 * PI / v.count);
            x = enemyX + v.ring * (float)std::cos((double)b);
            y = enemyY + v.ring * (float)std::sin((double)b);
        }
        float reference = v.ref == Ref::Aim            ? AIM
                          : v.ref == Ref::AimFromStart ? aimFrom(x, y)
                          : v.ref == Ref::AimFromBurst ? aimFrom(p.x, p.y)
                                                       : 0;
        float angle = reference + v.angle + i * v.angleI + j * v.angleJ + rotation + ra;
        float speed = v.speed0 + i * v.speedI + j * v.speedJ + rs;
        SCOPED_TRACE("bullet " + std::to_string(v.from + n) + " (fan " + std::to_string(j) + ", index " +
                     std::to_string(i) + ")");
        EXPECT_EQ(p.type, v.bulletType);
        EXPECT_EQ(p.color, v.color);
        EXPECT_EQ(p.state, v.state);
        EXPECT_NEAR(p.x, x, v.xyTolerance);
        EXPECT_NEAR(p.y, y, v.xyTolerance);
        EXPECT_NEAR(p.speed, speed, 2e-5f);
        EXPECT_NEAR(p.angle, angle, 2e-5f + 1e-6f * std::fabs(angle));
    }
}

namespace T = BulletType;

std::vector<Volley> volleyTable() {
    using V = Volley;
    // clang-format off
    return {
        // 1: one aimed shot (Hard four, 1.3 apart in speed), slowing 0.2 a frame from its first call.
        V(1, E, 0, 1).aimed(0).speed(8 - 0.2f),
        V(1, N, 0, 1).aimed(0).speed(8 - 0.2f),
        V(1, H, 0, 4).aimed(0).speed(8 - 0.2f, 1.3f),
        V(1, H, 60, 0),
        // 2: type 1's volley every 90 (Normal 60 up to 240, Hard 60).
        V(2, E, 0, 1).aimed(0).speed(8 - 0.2f),
        V(2, E, 90, 1).aimed(0).speed(8 - 0.2f),
        V(2, E, 60, 0),
        V(2, N, 0, 1).aimed(0).speed(8 - 0.2f),
        V(2, N, 240, 1).aimed(0).speed(8 - 0.2f),
        V(2, N, 300, 0),
        V(2, H, 0, 4).aimed(0).speed(8 - 0.2f, 1.3f),
        V(2, H, 120, 4).aimed(0).speed(8 - 0.2f, 1.3f),
        // 3: F fans of F, (a - m d) + i d - m pi/2 + j pi/2.
        V(3, E, 0, 9).fans(3, 3).aimed(-PI / 50 - PI / 2, PI / 50, PI / 2).speed(8 - 0.2f),
        V(3, E, 10, 9).fans(3, 3).aimed(-PI / 50 - PI / 2, PI / 50, PI / 2).speed(8 - 0.2f),
        V(3, E, 15, 0),
        V(3, N, 0, 9).fans(3, 3).aimed(-PI / 30 - PI / 2, PI / 30, PI / 2).speed(8 - 0.2f),
        V(3, N, 120, 9).fans(3, 3).aimed(-PI / 30 - PI / 2, PI / 30, PI / 2).speed(8 - 0.2f),
        V(3, H, 0, 25).fans(5, 5).aimed(-2 * (PI / 30) - PI, PI / 30, PI / 2).speed(10 - 0.2f),
        V(3, H, 140, 25).fans(5, 5).aimed(-2 * (PI / 30) - PI, PI / 30, PI / 2).speed(10 - 0.2f),
        // 4: wedges; even hundreds lean from a + w down at b2 - 0.2 k, odd from a - w up at b1 + 0.2 k.
        V(4, E, 0, 28).wedgeOf(7).aimed(PI / 20, 0, -PI / 60).speed(5.2f, -0.2f),
        V(4, E, 100, 28).wedgeOf(7).aimed(-PI / 20, 0, PI / 60).speed(3.0f, 0.2f),
        V(4, E, 200, 28).wedgeOf(7).aimed(PI / 20, 0, -PI / 60).speed(5.2f, -0.2f),
        V(4, E, 300, 28).wedgeOf(7).aimed(-PI / 20, 0, PI / 60).speed(3.0f, 0.2f),
        V(4, N, 0, 45).wedgeOf(9).aimed(PI / 15, 0, -PI / 60).speed(5.2f, -0.2f),
        V(4, N, 100, 45).wedgeOf(9).aimed(-PI / 15, 0, PI / 60).speed(3.0f, 0.2f),
        V(4, N, 300, 45).wedgeOf(9).aimed(-PI / 15, 0, PI / 60).speed(3.0f, 0.2f),
        V(4, H, 0, 91).wedgeOf(13).aimed(0.37699115f, 0, -PI / 50).speed(5.6f, -0.2f),
        V(4, H, 80, 91).wedgeOf(13).aimed(0.37699115f, 0, -PI / 50).speed(5.6f, -0.2f),
        V(4, H, 160, 91).wedgeOf(13).aimed(-0.37699115f, 0, PI / 50).speed(3.4f, 0.2f),
        V(4, H, 240, 91).wedgeOf(13).aimed(0.37699115f, 0, -PI / 50).speed(5.6f, -0.2f),
        // 5: straight down at 8, slowing 0.1; on Hard three 40 apart and one aimed at 9.
        V(5, E, 0, 1).dir(PI / 2).speed(8 - 0.1f),
        V(5, E, 16, 1).dir(PI / 2).speed(8 - 0.1f),
        V(5, E, 68, 1).dir(PI / 2).speed(8 - 0.1f),
        V(5, N, 8, 1).dir(PI / 2).speed(8 - 0.1f),
        V(5, H, 0, 4).part(0, 3).dir(PI / 2).speed(8 - 0.1f).at(-40, 0, 40),
        V(5, H, 0, 4).part(3, 1).aimed(0).speed(9 - 0.1f),
        V(5, H, 76, 4).part(0, 3).dir(PI / 2).speed(8 - 0.1f).at(-40, 0, 40),
        V(5, H, 76, 4).part(3, 1).aimed(0).speed(9 - 0.1f),
        // 6: a spiral at counter pi/30, speed 5 slowing 0.2.
        V(6, E, 0, 1).dir(0).speed(5 - 0.2f),
        V(6, E, 56, 1).dir(56 * (PI / 30)).speed(5 - 0.2f),
        V(6, E, 57, 0),
        V(6, N, 1, 1).dir(PI / 30).speed(5 - 0.2f),
        V(6, N, 59, 1).dir(59 * (PI / 30)).speed(5 - 0.2f),
        V(6, N, 58, 0),
        V(6, H, 0, 1).dir(0).speed(5 - 0.2f),
        V(6, H, 59, 1).dir(59 * (PI / 30)).speed(5 - 0.2f),
        V(6, H, 60, 0),
        // 7: the spiral on every counter (Easy); two layers at 5 (state 0) and 7 (state 1).
        V(7, E, 0, 1).dir(0).speed(5 - 0.2f),
        V(7, E, 59, 1).dir(59 * (PI / 30)).speed(5 - 0.2f),
        V(7, N, 1, 2).part(0, 1).dir(PI / 30).speed(5 - 0.2f),
        V(7, N, 1, 2).part(1, 1).dir(PI / 30).speed(7 - 0.2f).withState(1),
        V(7, N, 59, 2).part(0, 1).dir(59 * (PI / 30)).speed(5 - 0.2f),
        V(7, N, 59, 2).part(1, 1).dir(59 * (PI / 30)).speed(7 - 0.2f).withState(1),
        V(7, N, 2, 0),
        V(7, H, 0, 2).part(0, 1).dir(0).speed(5 - 0.2f),
        V(7, H, 0, 2).part(1, 1).dir(0).speed(7 - 0.2f).withState(1),
        V(7, H, 58, 2).part(1, 1).dir(58 * (PI / 30)).speed(7 - 0.2f).withState(1),
        // 8: one shot at the aim + a draw of R, speed 10 slowing 0.1.
        V(8, E, 0, 1).aimed(0).speed(10 - 0.1f).drawing({{'a', PI / 3}}),
        V(8, E, 150, 1).aimed(0).speed(10 - 0.1f).drawing({{'a', PI / 3}}),
        V(8, E, 180, 0),
        V(8, N, 0, 1).aimed(0).speed(10 - 0.1f).drawing({{'a', PI / 4}}),
        V(8, N, 168, 1).aimed(0).speed(10 - 0.1f).drawing({{'a', PI / 4}}),
        V(8, H, 0, 1).aimed(0).speed(10 - 0.1f).drawing({{'a', PI / 3}}),
        V(8, H, 237, 1).aimed(0).speed(10 - 0.1f).drawing({{'a', PI / 3}}),
        V(8, H, 240, 0),
        // 9: spokes at pi/2 - (enemy frame) t + i 2pi/n + a draw of J; the enemy's frame is 100 + counter.
        V(9, E, 0, 2).dir(PI / 2 - 100 * (PI / 90), PI).speed(7.5f - 0.1f).drawing({{'a', PI / 250}}),
        V(9, E, 170, 2).dir(PI / 2 - 270 * (PI / 90), PI).speed(7.5f - 0.1f).drawing({{'a', PI / 250}}),
        V(9, N, 0, 3).dir(PI / 2 - 100 * (PI / 90), 2 * PI / 3).speed(8 - 0.1f).drawing({{'a', PI / 360}}),
        V(9, N, 177, 3).dir(PI / 2 - 277 * (PI / 90), 2 * PI / 3).speed(8 - 0.1f).drawing({{'a', PI / 360}}),
        V(9, H, 0, 4).dir(PI / 2 - 100 * (PI / 60), PI / 2).speed(11 - 0.1f).drawing({{'a', PI / 360}}),
        V(9, H, 178, 4).dir(PI / 2 - 278 * (PI / 60), PI / 2).speed(11 - 0.1f).drawing({{'a', PI / 360}}),
        V(9, H, 180, 0),
        // 10: rings turned by one draw of pi.
        V(10, E, 0, 10).dir(0, 2 * PI / 10).speed(7.5f - 0.1f).rotated(PI),
        V(10, E, 200, 10).dir(0, 2 * PI / 10).speed(7.5f - 0.1f).rotated(PI),
        V(10, N, 0, 20).dir(0, 2 * PI / 20).speed(8 - 0.1f).rotated(PI),
        V(10, N, 150, 20).dir(0, 2 * PI / 20).speed(8 - 0.1f).rotated(PI),
        V(10, N, 200, 0),
        V(10, H, 0, 30).dir(0, 2 * PI / 30).speed(9 - 0.1f).rotated(PI),
        V(10, H, 175, 30).dir(0, 2 * PI / 30).speed(9 - 0.1f).rotated(PI),
        // 11: three directions d apart, in each the speeds slowest first, slowing 0.1.
        V(11, E, 0, 6).fans(3, 2).aimed(-PI / 80, 0, PI / 80).speed(8 - 0.1f, 3),
        V(11, N, 0, 6).fans(3, 2).aimed(-PI / 30, 0, PI / 30).speed(9 - 0.1f, 3),
        V(11, H, 0, 12).fans(3, 4).aimed(-PI / 20, 0, PI / 20).speed(6 - 0.1f, 2),
        // 12: the shot at 12 slowing 0.1; at count 130 grains of colour 0 from its resting point.
        V(12, E, 0, 1).aimed(0).speed(12 - 0.1f),
        V(12, E, 130, 7).burst(-PI / 4, (PI / 2) / 7).speed(1.0f, 0.1f).kind(T::Kome, 0).withState(1),
        V(12, N, 0, 1).aimed(0).speed(12 - 0.1f),
        V(12, N, 130, 11).burst(-PI / 4, (PI / 2) / 11).speed(1.0f, 0.1f).kind(T::Kome, 0).withState(1),
        V(12, N, 129, 0),
        V(12, H, 0, 1).aimed(0).speed(12 - 0.1f),
        V(12, H, 130, 30).fans(2, 15).burst(-PI / 4, (float)((double)PI / 25)).speed(1.0f, 0.1f, 1.0f)
            .kind(T::Kome, 0).withState(1),
        // 13: three a third of a turn apart; each draws its angle (J), then its speed (7 +- 1).
        V(13, E, 0, 3).aimed(0, 2 * PI / 3).speed(7).drawing({{'a', PI / 60}, {'s', 1}}),
        V(13, E, 42, 3).aimed(0, 2 * PI / 3).speed(7).drawing({{'a', PI / 60}, {'s', 1}}),
        V(13, N, 0, 3).aimed(0, 2 * PI / 3).speed(7).drawing({{'a', PI / 30}, {'s', 1}}),
        V(13, N, 50, 3).aimed(0, 2 * PI / 3).speed(7).drawing({{'a', PI / 30}, {'s', 1}}),
        V(13, H, 0, 3).aimed(0, 2 * PI / 3).speed(7).drawing({{'a', PI / 20}, {'s', 1}}),
        V(13, H, 300, 3).aimed(0, 2 * PI / 3).speed(7).drawing({{'a', PI / 20}, {'s', 1}}),
        // 14: slow shots straight down at 3; three 5 apart on Hard.
        V(14, E, 0, 1).dir(PI / 2).speed(3),
        V(14, E, 25, 1).dir(PI / 2).speed(3),
        V(14, E, 30, 0),
        V(14, N, 35, 1).dir(PI / 2).speed(3),
        V(14, N, 40, 0),
        V(14, H, 0, 3).dir(PI / 2).speed(3).at(-5, 0, 5),
        V(14, H, 36, 3).dir(PI / 2).speed(3).at(-5, 0, 5),
        // 15: one aimed shot at 7; on Hard three pi/140 apart at 10.
        V(15, E, 0, 1).aimed(0).speed(7),
        V(15, E, 25, 1).aimed(0).speed(7),
        V(15, N, 40, 1).aimed(0).speed(7),
        V(15, N, 50, 0),
        V(15, H, 0, 3).aimed(-PI / 140, PI / 140).speed(10),
        V(15, H, 25, 3).aimed(-PI / 140, PI / 140).speed(10),
        // 16: the stream at (a - pi/2) + counter K, one bullet per speed, slowing 0.1.
        V(16, E, 0, 1).aimed(-PI / 2).speed(7 - 0.1f),
        V(16, E, 38, 1).aimed(-PI / 2 + 38 * (PI / 20)).speed(7 - 0.1f),
        V(16, E, 39, 0),
        V(16, N, 0, 3).aimed(-PI / 2).speed(7 - 0.1f, 2),
        V(16, N, 39, 3).aimed(-PI / 2 + 39 * (PI / 20)).speed(7 - 0.1f, 2),
        V(16, H, 0, 5).aimed(-PI / 2).speed(7 - 0.1f, 1),
        V(16, H, 59, 5).aimed(-PI / 2 + 59 * (PI / 40)).speed(7 - 0.1f, 1),
        V(16, H, 60, 0),
        // 17: along the line from 200 left of the enemy, 10 per counter; draws y, angle, speed.
        V(17, E, 0, 1).dir(PI / 2).speed(3).at(-200).drawing({{'y', 40}, {'a', PI / 50}, {'s', 1}}),
        V(17, E, 36, 1).dir(PI / 2).speed(3).at(-200 + 360).drawing({{'y', 40}, {'a', PI / 50}, {'s', 1}}),
        V(17, E, 2, 0),
        V(17, N, 0, 1).dir(PI / 2).speed(3).at(-200).drawing({{'y', 40}, {'a', PI / 50}, {'s', 1}}),
        V(17, N, 38, 1).dir(PI / 2).speed(3).at(-200 + 380).drawing({{'y', 40}, {'a', PI / 50}, {'s', 1}}),
        V(17, H, 38, 1).dir(PI / 2).speed(3).at(-200 + 380).drawing({{'y', 40}, {'a', PI / 50}, {'s', 1}}),
        // 18: a star at counter pi/60, speed 4.
        V(18, E, 0, 5).dir(0, 2 * PI / 5).speed(4),
        V(18, E, 114, 5).dir(114 * (PI / 60), 2 * PI / 5).speed(4),
        V(18, N, 0, 6).dir(0, PI / 3).speed(4),
        V(18, N, 117, 6).dir(117 * (PI / 60), PI / 3).speed(4),
        V(18, H, 0, 6).dir(0, PI / 3).speed(4),
        V(18, H, 118, 6).dir(118 * (PI / 60), PI / 3).speed(4),
        V(18, H, 120, 0),
        // 19: still aimed shots gaining 0.01 + 0.01 i a frame (one gain taken already).
        V(19, E, 0, 2).aimed(0).speed(0.01f, 0.01f),
        V(19, N, 0, 4).aimed(0).speed(0.01f, 0.01f),
        V(19, H, 0, 6).aimed(0).speed(0.01f, 0.01f),
        // 20: fans at 9 every 20 up to 80.
        V(20, E, 0, 6).fans(3, 2).aimed(-PI / 100 - PI / 4, PI / 50, PI / 4).speed(9),
        V(20, E, 80, 6).fans(3, 2).aimed(-PI / 100 - PI / 4, PI / 50, PI / 4).speed(9),
        V(20, N, 0, 3).aimed(-PI / 30, PI / 30).speed(9),
        V(20, N, 80, 3).aimed(-PI / 30, PI / 30).speed(9),
        V(20, H, 0, 50).fans(10, 5).aimed(-PI / 30, PI / 60, PI / 5).speed(9),
        V(20, H, 80, 50).fans(10, 5).aimed(-PI / 30, PI / 60, PI / 5).speed(9),
        V(20, H, 100, 0),
        // 21: one burst at 8.
        V(21, E, 0, 3).aimed(-PI / 180, PI / 180).speed(8),
        V(21, N, 0, 3).aimed(-PI / 180, PI / 180).speed(8),
        V(21, H, 0, 30).fans(10, 3).aimed(-PI / 50, PI / 50, PI / 5).speed(8),
        // 22: Easy and Normal from a ring, each aimed from its own start, speed S + a draw of 3; Hard a
        // sweeping stream at 6 + 0.5 i, slowing 0.1.
        V(22, E, 0, 5).onRing(20).speed(6).drawing({{'s', 3}}),
        V(22, E, 140, 5).onRing(20).speed(6).drawing({{'s', 3}}),
        V(22, N, 0, 12).onRing(40).speed(14).drawing({{'s', 3}}),
        V(22, N, 70, 12).onRing(40).speed(14).drawing({{'s', 3}}),
        V(22, H, 0, 4).aimed(-PI / 2).speed(6 - 0.1f, 0.5f),
        V(22, H, 59, 4).aimed(-PI / 2 + 59 * (PI / 40)).speed(6 - 0.1f, 0.5f),
        V(22, H, 60, 0),
        // 23: three d apart at S, the middle one colour 2, the outer ones colour 0.
        V(23, E, 0, 3).part(0, 1).aimed(-PI / 4).speed(8).colour(0),
        V(23, E, 0, 3).part(1, 1).aimed(0).speed(8).colour(2),
        V(23, E, 0, 3).part(2, 1).aimed(PI / 4).speed(8).colour(0),
        V(23, E, 15, 3).part(0, 1).aimed(-PI / 4).speed(8).colour(0),
        V(23, E, 15, 3).part(2, 1).aimed(PI / 4).speed(8).colour(0),
        V(23, N, 0, 3).part(0, 1).aimed(-PI / 10).speed(16).colour(0),
        V(23, N, 0, 3).part(1, 1).aimed(0).speed(16).colour(2),
        V(23, N, 0, 3).part(2, 1).aimed(PI / 10).speed(16).colour(0),
        V(23, N, 6, 3).part(1, 1).aimed(0).speed(16).colour(2),
        V(23, H, 0, 0),
        // 24: still shots scattered by x +- 100, then y +- 20, gaining A a frame.
        V(24, E, 0, 2).aimed(0).speed(0.04f).drawing({{'x', 100}, {'y', 20}}),
        V(24, E, 210, 2).aimed(0).speed(0.04f).drawing({{'x', 100}, {'y', 20}}),
        V(24, E, 245, 0),
        V(24, N, 0, 3).aimed(0).speed(0.06f).drawing({{'x', 100}, {'y', 20}}),
        V(24, N, 234, 3).aimed(0).speed(0.06f).drawing({{'x', 100}, {'y', 20}}),
        V(24, H, 0, 0),
        // 25: three shots at the aim + a draw of pi/2 each.
        V(25, E, 0, 3).aimed(0).speed(6).drawing({{'a', PI / 2}}),
        V(25, E, 105, 3).aimed(0).speed(6).drawing({{'a', PI / 2}}),
        V(25, N, 0, 3).aimed(0).speed(10).drawing({{'a', PI / 2}}),
        V(25, N, 115, 3).aimed(0).speed(10).drawing({{'a', PI / 2}}),
        V(25, N, 120, 0),
        V(25, H, 0, 0),
        // 26 and 27: the cross, turning by (counter 0.052359879) 1.01 one way or the other.
        V(26, E, 0, 4).dir(0, PI / 2).speed(5),
        V(26, E, 234, 4).dir(crossTurn(234), PI / 2).speed(5),
        V(26, N, 0, 4).dir(0, PI / 2).speed(9),
        V(26, N, 237, 4).dir(crossTurn(237), PI / 2).speed(9),
        V(26, N, 240, 0),
        V(26, H, 0, 0),
        V(27, E, 0, 4).dir(0, PI / 2).speed(5),
        V(27, E, 234, 4).dir(-crossTurn(234), PI / 2).speed(5),
        V(27, N, 0, 4).dir(0, PI / 2).speed(9),
        V(27, N, 237, 4).dir(-crossTurn(237), PI / 2).speed(9),
        V(27, H, 0, 0),
        // 28: star A (grains of colour 6) then star B (colour 3), arms outer and speeds inner.
        V(28, E, 0, 14).part(0, 8).fans(4, 2).dir(0, 0, PI / 2).speed(3, 2).kind(T::Kome, 6),
        V(28, E, 0, 14).part(8, 6).fans(3, 2).dir(0, 0, 2 * PI / 3).speed(3.5f, 2).kind(T::Kome, 3),
        V(28, E, 14, 8).fans(4, 2).dir(starA(14), 0, PI / 2).speed(3, 2).kind(T::Kome, 6),
        V(28, E, 27, 6).fans(3, 2).dir(starB(27), 0, 2 * PI / 3).speed(3.5f, 2).kind(T::Kome, 3),
        V(28, E, 378, 14).part(0, 8).fans(4, 2).dir(starA(378), 0, PI / 2).speed(3, 2).kind(T::Kome, 6),
        V(28, E, 378, 14).part(8, 6).fans(3, 2).dir(starB(378), 0, 2 * PI / 3).speed(3.5f, 2).kind(T::Kome, 3),
        V(28, E, 490, 8).fans(4, 2).dir(starA(490), 0, PI / 2).speed(3, 2).kind(T::Kome, 6),
        V(28, E, 504, 0),
        V(28, N, 0, 24).part(0, 12).fans(4, 3).dir(0, 0, PI / 2).speed(5, 2).kind(T::Kome, 6),
        V(28, N, 0, 24).part(12, 12).fans(4, 3).dir(0, 0, PI / 2).speed(5, 2).kind(T::Kome, 3),
        V(28, N, 3, 12).fans(4, 3).dir(starA(3), 0, PI / 2).speed(5, 2).kind(T::Kome, 6),
        V(28, N, 10, 12).fans(4, 3).dir(starB(10), 0, PI / 2).speed(5, 2).kind(T::Kome, 3),
        V(28, N, 30, 24).part(12, 12).fans(4, 3).dir(starB(30), 0, PI / 2).speed(5, 2).kind(T::Kome, 3),
        V(28, N, 498, 12).fans(4, 3).dir(starA(498), 0, PI / 2).speed(5, 2).kind(T::Kome, 6),
        V(28, N, 500, 0),
        V(28, H, 0, 0),
        // 29: one still grain of colour 0 scattered by x +- 400, then y +- 180, state counter / 2.
        V(29, E, 0, 1).aimed(0).speed(0).kind(T::Kome, 0).drawing({{'x', 400}, {'y', 180}}),
        V(29, E, 275, 1).aimed(0).speed(0).kind(T::Kome, 0).withState(137).drawing({{'x', 400}, {'y', 180}}),
        V(29, E, 276, 0),
        V(29, E, 280, 0),
        V(29, N, 0, 0),
        V(29, N, 1, 1).aimed(0).speed(0).kind(T::Kome, 0).drawing({{'x', 400}, {'y', 180}}),
        V(29, N, 2, 1).aimed(0).speed(0).kind(T::Kome, 0).withState(1).drawing({{'x', 400}, {'y', 180}}),
        V(29, N, 3, 0),
        V(29, N, 439, 1).aimed(0).speed(0).kind(T::Kome, 0).withState(219).drawing({{'x', 400}, {'y', 180}}),
        V(29, N, 440, 0),
        V(29, H, 1, 0),
        // 30: bursts at counter % P = 10 at 8; everything slows 0.1 while the counter is below 40.
        V(30, E, 0, 0),
        V(30, E, 10, 1).aimed(0).speed(8 - 0.1f),
        V(30, E, 70, 1).aimed(0).speed(8),
        V(30, N, 10, 3).aimed(-PI / 4, PI / 4).speed(8 - 0.1f),
        V(30, N, 70, 3).aimed(-PI / 4, PI / 4).speed(8),
        V(30, H, 10, 5).aimed(-PI / 4, PI / 8).speed(8 - 0.1f),
        V(30, H, 30, 5).aimed(-PI / 4, PI / 8).speed(8 - 0.1f),
        V(30, H, 50, 5).aimed(-PI / 4, PI / 8).speed(8),
        V(30, H, 230, 5).aimed(-PI / 4, PI / 8).speed(8),
        V(30, H, 250, 0),
        // 31: spokes at pi/2 - (enemy frame) 0.0349065848, two side by side, each drawing J.
        V(31, E, 0, 4).fans(2, 2).dir(PI / 2 - 100 * 0.0349065848f, 0, PI).at(-5, 0, 10).speed(7.5f - 0.1f)
            .drawing({{'a', 0.012566371f}}),
        V(31, E, 170, 4).fans(2, 2).dir(PI / 2 - 270 * 0.0349065848f, 0, PI).at(-5, 0, 10).speed(7.5f - 0.1f)
            .drawing({{'a', 0.012566371f}}),
        V(31, N, 0, 6).fans(3, 2).dir(PI / 2 - 100 * 0.0349065848f, 0, 2 * PI / 3).at(-5, 0, 5).speed(8 - 0.1f)
            .drawing({{'a', 0.0087266462f}}),
        V(31, N, 177, 6).fans(3, 2).dir(PI / 2 - 277 * 0.0349065848f, 0, 2 * PI / 3).at(-5, 0, 5)
            .speed(8 - 0.1f).drawing({{'a', 0.0087266462f}}),
        V(31, N, 180, 0),
        V(31, H, 0, 0),
        // 32: a ring 5 left of the enemy turned by a draw of pi, then one 5 right turned by the next.
        V(32, E, 0, 20).part(0, 10).dir(0, PI / 5).at(-5).speed(7.5f - 0.1f).rotated(PI),
        V(32, E, 0, 20).part(10, 10).dir(0, PI / 5).at(5).speed(7.5f - 0.1f).rotated(PI),
        V(32, E, 200, 20).part(0, 10).dir(0, PI / 5).at(-5).speed(7.5f - 0.1f).rotated(PI),
        V(32, E, 200, 20).part(10, 10).dir(0, PI / 5).at(5).speed(7.5f - 0.1f).rotated(PI),
        V(32, N, 0, 40).part(0, 20).dir(0, PI / 10).at(-5).speed(8 - 0.1f).rotated(PI),
        V(32, N, 0, 40).part(20, 20).dir(0, PI / 10).at(5).speed(8 - 0.1f).rotated(PI),
        V(32, N, 150, 40).part(0, 20).dir(0, PI / 10).at(-5).speed(8 - 0.1f).rotated(PI),
        V(32, N, 150, 40).part(20, 20).dir(0, PI / 10).at(5).speed(8 - 0.1f).rotated(PI),
        V(32, N, 200, 0),
        V(32, H, 0, 0),
    };
    // clang-format on
}

INSTANTIATE_TEST_SUITE_P(Types1To32, ZakoVolleys, ::testing::ValuesIn(volleyTable()), volleyName);

// ---------------------------------------------------------------------------------------------------------
// The steering table: one bullet of a volley (its index among those the frame fired), followed frame by
// frame; its speed after `age` steering passes (its count after the frame). `goneAt`: the age at which the
// barrage no longer holds it (0: not checked). `enemyDies`: the enemy is gone right after the volley.

struct Steering {
    int type, level, counter, index;
    std::vector<std::pair<int, float>> speeds;  // (age, speed)
    int goneAt = 0;
    bool enemyDies = false;
};

void PrintTo(const Steering& s, std::ostream* os) {
    *os << "type " << s.type << " " << levelName(s.level) << " counter " << s.counter << " bullet "
        << s.index;
}

std::string steeringName(const ::testing::TestParamInfo<Steering>& info) {
    const Steering& s = info.param;
    return "Type" + std::to_string(s.type) + levelName(s.level) + "Counter" + std::to_string(s.counter) +
           "Bullet" + std::to_string(s.index);
}

class ZakoSteering : public ::testing::TestWithParam<Steering> {};

TEST_P(ZakoSteering, TheBulletsSpeedAfterEachSteeringStep) {
    const Steering& s = GetParam();
    ZakoVolleyRig rig(s.level, s.type);
    rig.runTo(s.counter);
    ASSERT_GT((int)rig.log->fired.size(), s.index);
    Bullet* bullet = rig.log->fired[s.index];
    if (s.enemyDies) rig.enemy->alive = false;
    int lastAge = s.goneAt;
    for (auto [age, speed] : s.speeds) lastAge = std::max(lastAge, age);
    size_t next = 0;
    for (int age = 1; age <= lastAge; age++) {
        if (age > 1) rig.step();
        if (!rig.holds(bullet)) {
            EXPECT_EQ(age, s.goneAt) << "the bullet left at age " << age;
            return;
        }
        EXPECT_EQ(bullet->prm.count, age);
        if (next < s.speeds.size() && s.speeds[next].first == age) {
            EXPECT_NEAR(bullet->prm.speed, s.speeds[next].second, 5e-4f) << "at age " << age;
            next++;
        }
    }
    EXPECT_EQ(s.goneAt, 0) << "the bullet is still there at age " << lastAge;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Types1To32, ZakoSteering, ::testing::Values(
    // count < 30: -0.2 (8 ends at 2, 11.9 at 5.9, 10 at 4).
    Steering{1, E, 0, 0, {{1, 7.8f}, {29, 2.2f}, {30, 2.0f}, {31, 2.0f}, {59, 2.0f}}},
    Steering{1, H, 0, 3, {{1, 11.7f}, {29, 6.1f}, {30, 5.9f}, {31, 5.9f}}},
    Steering{2, N, 60, 0, {{29, 2.2f}, {30, 2.0f}, {31, 2.0f}}},
    Steering{2, H, 60, 2, {{30, 4.6f}, {31, 4.6f}}},
    Steering{3, E, 0, 4, {{30, 2.0f}, {31, 2.0f}}},
    Steering{3, H, 0, 12, {{29, 4.2f}, {30, 4.0f}, {31, 4.0f}}, 0, true},
    // Type 4: no steering.
    Steering{4, H, 0, 0, {{1, 5.6f}, {40, 5.6f}}},
    // count < 50: -0.1 (8 ends at 3, 9 at 4).
    Steering{5, E, 0, 0, {{1, 7.9f}, {49, 3.1f}, {50, 3.0f}, {51, 3.0f}}},
    Steering{5, H, 0, 3, {{50, 4.0f}, {51, 4.0f}}},
    // 6: rest at count 25, then +0.1 for 60 < count <= U (5, 6, 7).
    Steering{6, E, 0, 0, {{1, 4.8f}, {24, 0.2f}, {25, 0}, {61, 0}, {62, 0.1f}, {111, 5.0f}, {112, 5.0f}}},
    Steering{6, N, 1, 0, {{25, 0}, {61, 0}, {62, 0.1f}, {121, 6.0f}, {122, 6.0f}}, 0, true},
    Steering{6, H, 0, 0, {{25, 0}, {62, 0.1f}, {130, 6.9f}, {131, 7.0f}, {132, 7.0f}}},
    // 7: Easy as type 6 on Easy; Normal and Hard down to 0 for count < 35, then +0.1 + 0.04 state.
    Steering{7, E, 0, 0, {{25, 0}, {61, 0}, {62, 0.1f}, {111, 5.0f}, {112, 5.0f}}},
    Steering{7, N, 1, 0, {{1, 4.8f}, {24, 0.2f}, {25, 0}, {30, 0}, {35, 0}, {61, 0}, {62, 0.1f}, {121, 6.0f},
                          {122, 6.0f}}},
    Steering{7, N, 1, 1, {{1, 6.8f}, {34, 0.2f}, {35, 0}, {61, 0}, {62, 0.14f}, {121, 8.4f}, {122, 8.4f}}},
    Steering{7, H, 0, 1, {{35, 0}, {121, 8.4f}}},
    Steering{8, E, 0, 0, {{1, 9.9f}, {49, 5.1f}, {50, 5.0f}, {51, 5.0f}}},
    Steering{9, E, 0, 1, {{50, 2.5f}, {51, 2.5f}}},
    Steering{9, N, 0, 1, {{50, 3.0f}, {51, 3.0f}}},
    Steering{9, H, 0, 0, {{50, 6.0f}, {51, 6.0f}}},
    Steering{10, E, 0, 0, {{49, 2.6f}, {50, 2.5f}, {51, 2.5f}}},
    Steering{10, H, 0, 29, {{50, 4.0f}}},
    // 11: count < 40: -0.1 (every bullet ends 4 slower).
    Steering{11, E, 0, 1, {{40, 7.0f}, {41, 7.0f}}},
    Steering{11, H, 0, 3, {{39, 8.1f}, {40, 8.0f}, {41, 8.0f}}},
    // 12: the shot rests from count 120 and is gone after bursting at 130; its grains keep their speed.
    Steering{12, E, 0, 0, {{1, 11.9f}, {119, 0.1f}, {120, 0}, {121, 0}, {130, 0}}, 131},
    Steering{12, N, 0, 0, {{120, 0}, {130, 0}}, 131, true},
    Steering{12, H, 0, 0, {{120, 0}}, 131},
    Steering{12, E, 130, 3, {{1, 1.3f}, {20, 1.3f}, {59, 1.3f}}},
    Steering{12, H, 130, 29, {{1, 3.4f}, {40, 3.4f}}},
    // No steering: 13 to 15, 17, 18, 20, 21, 22 on Easy and Normal, 23, 25 to 28.
    Steering{14, H, 0, 2, {{1, 3}, {59, 3}}},
    Steering{15, H, 0, 0, {{1, 10}, {40, 10}}},
    Steering{16, E, 0, 0, {{49, 2.1f}, {50, 2.0f}, {51, 2.0f}}},
    Steering{16, N, 0, 2, {{1, 10.9f}, {49, 6.1f}, {50, 6.0f}, {51, 6.0f}}},
    Steering{16, H, 0, 4, {{50, 6.0f}}},
    Steering{18, E, 0, 0, {{1, 4}, {59, 4}}},
    // 19: no limit.
    Steering{19, E, 0, 1, {{1, 0.02f}, {2, 0.04f}, {50, 1.0f}}, 0, true},
    Steering{19, N, 0, 3, {{1, 0.04f}, {60, 2.4f}}},
    Steering{19, H, 0, 5, {{1, 0.06f}, {40, 2.4f}}},
    Steering{20, H, 0, 49, {{1, 9}, {30, 9}}},
    Steering{21, H, 0, 0, {{1, 8}, {30, 8}}},
    Steering{22, H, 0, 3, {{1, 7.4f}, {49, 2.6f}, {50, 2.5f}, {51, 2.5f}}},
    Steering{22, H, 59, 0, {{50, 1.0f}}},
    Steering{23, N, 0, 1, {{1, 16}, {20, 16}}},
    // 24: +A while count < 240, also once the enemy is gone.
    Steering{24, E, 0, 0, {{1, 0.04f}, {2, 0.08f}, {100, 4.0f}}, 0, true},
    Steering{24, N, 6, 2, {{1, 0.06f}, {100, 6.0f}}},
    Steering{26, N, 0, 3, {{1, 9}, {50, 9}}},
    Steering{28, N, 0, 2, {{1, 9}, {40, 9}}},
    // 29: by the barrage's counter: state / D + A while L < counter < L2 (age = counter - volley + 1).
    Steering{29, E, 275, 0, {{1, 0}, {6, 0}, {7, 137 / 20000.0f + 0.02f}, {100, 94 * (137 / 20000.0f + 0.02f)}}},
    Steering{29, E, 0, 0, {{281, 0}, {282, 0.02f}, {480, 3.98f}, {481, 3.98f}}},
    Steering{29, N, 439, 0, {{2, 0}, {3, 219 / 10000.0f + 0.04f}, {50, 48 * (219 / 10000.0f + 0.04f)}}},
    Steering{29, N, 1, 0, {{440, 0}, {441, 0.04f}, {500, 2.4f}}},
    // 30: -0.1 while the counter is below 40.
    Steering{30, E, 10, 0, {{1, 7.9f}, {29, 5.1f}, {30, 5.0f}, {31, 5.0f}}},
    Steering{30, E, 70, 0, {{1, 8}, {30, 8}}},
    Steering{30, N, 10, 2, {{30, 5.0f}, {31, 5.0f}}, 0, true},
    Steering{30, H, 10, 2, {{30, 5.0f}}},
    Steering{30, H, 30, 0, {{1, 7.9f}, {10, 7.0f}, {11, 7.0f}}},
    Steering{31, E, 0, 0, {{49, 2.6f}, {50, 2.5f}, {51, 2.5f}}},
    Steering{31, N, 0, 5, {{50, 3.0f}}},
    Steering{32, E, 0, 0, {{50, 2.5f}, {51, 2.5f}}},
    Steering{32, N, 0, 20, {{49, 3.1f}, {50, 3.0f}}}), steeringName);
// clang-format on

}  // namespace

}  // namespace zako_volley_table_test
