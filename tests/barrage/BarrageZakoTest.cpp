// Ordinary-enemy barrages: the frame, and every pattern type on every difficulty run alone for 600 frames.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../play/FakePlayer.h"
#include "TestBarrage.h"
#include "app/BulletType.h"
#include "app/GameData.h"
#include "app/Helpers.h"
#include "barrage/BarrageZakoEasy.h"
#include "barrage/BarrageZakoHard.h"
#include "barrage/BarrageZakoNormal.h"
#include "kit/random.h"
#include "kit/system.h"
#include "play/BulletKilledEffectMgr.h"
#include "play/Calculator.h"

namespace barrage_zako_test {

namespace {
constexpr float pi = 3.14159265f;
constexpr int runFrames = 600;
constexpr float enemyX = 448, enemyY = 100;

// Each call returns a fresh enemy, so age and life changed by one case do not leak into the next.
// Age matters because some patterns turn with it.
std::shared_ptr<Enemy> makeEnemy() {
    auto enemy = std::make_shared<Enemy>();
    enemy->x = enemyX;
    enemy->y = enemyY;
    enemy->alive = true;
    enemy->frame = 31;  // registered at age 30, as the script's barrageFrame would say
    return enemy;
}

// The player given here is the one the barrage tests its bullets against. The one that patterns
// aim at comes from the Calculator instead. Any level other than 0 or 1 builds the Hard class.
std::unique_ptr<BarrageZako> makeBarrage(int level, std::shared_ptr<Enemy> enemy, int type,
                                         IPlayerInfoGettable* player, BulletEffectRegistable* effects) {
    EnemyAppearRecord record{};
    record.barrageType = type;
    record.bulletColor = 5;
    record.bulletType = BulletType::Tama;
    switch (level) {
        case 0:
            return std::make_unique<BarrageZakoEasy>(enemy, record, player, effects);
        case 1:
            return std::make_unique<BarrageZakoNormal>(enemy, record, player, effects);
        default:
            return std::make_unique<BarrageZakoHard>(enemy, record, player, effects);
    }
}

// How many draws of the play generator were taken since it was seeded with `seed`.
int drawsSince(int seed) {
    // This value is the first one not yet consumed, so its position in the reseeded sequence
    // equals the number of earlier draws. After three draws it is the fourth value, and the loop
    // matches it at n = 3. The wide range makes an accidental earlier match unlikely. The
    // generator is left reseeded and advanced, so callers must seed again before relying on it.
    int next = RandomUpTo(1000000);
    SeedRandom(seed, 0);
    for (int n = 0; n < 100000; n++)
        if (RandomUpTo(1000000) == next) return n;
    // No match within 100000 draws. A caller comparing against an expected count sees this as a
    // mismatch, since expected counts are never negative.
    return -1;
}

// A test rig: an enemy standing at the top, the player to aim at far below it (through the Calculator),
// and a barrage-side player out of reach so no bullet is grazed or hits.
struct ZakoRig : ::testing::Test {
    FakePlayer aimed;       // what patterns aim at
    FakePlayer outOfReach;  // what the barrage tests against
    RecordingEffects effects;
    // barrage() hands over whichever enemy is here at that moment, and step() ages this one rather
    // than the barrage's own. A test that wants a new enemy must therefore replace it before it
    // builds the barrage.
    std::shared_ptr<Enemy> enemy = makeEnemy();

    void SetUp() override {
        GameData::getInstance().resetForTest();
        BulletKilledEffectMgr::getInstance().clear();
        // With the enemy at (448, 100) and this player at (448, 900), an aimed shot from the enemy
        // has the angle pi / 2, which many expectations below use.
        aimed.x = 448;
        aimed.y = 900;
        outOfReach.x = outOfReach.y = -100000;
        Calculator::getInstance().player = &aimed;
    }
    void TearDown() override {
        // The Calculator outlives the fixture, so its pointer to the aimed member has to be
        // dropped before that member is destroyed.
        Calculator::getInstance().player = nullptr;
        GameData::getInstance().resetForTest();
        // Barrages local to a test body are destroyed before TearDown and leave vanishing pictures
        // for their remaining bullets, so the manager is emptied here as well as in SetUp.
        BulletKilledEffectMgr::getInstance().clear();
    }
    std::unique_ptr<BarrageZako> barrage(int level, int type) {
        return makeBarrage(level, enemy, type, &outOfReach, &effects);
    }
    // One frame of play as the game scene runs it: the enemy ages, then the barrage runs.
    bool step(BarrageZako& b) {
        // Ageing comes first, so with makeEnemy's age of 31 a barrage's first update sees an enemy
        // aged 32.
        enemy->frame += 1;
        return b.update();
    }
};

// Bullets fired on the last frame: they have moved once.
int firedThisFrame(BarrageZako& b) {
    int n = 0;
    for (Bullet* bullet : b.bullets)
        if (bullet->prm.count == 1) n++;
    return n;
}

// ---------------------------------------------------------------------------------------------------------
// The table: for each type and difficulty, when volleys come and how many bullets each holds.

struct VolleyRule {
    // A volley is due when the barrage's counter modulo this period equals one of the offsets.
    int period;
    std::vector<int> offsets;
    int last;  // inclusive
    int bullets;
    // The upper bound is checked before the remainder. With period 200, offsets 0, 5, 10 and last
    // 10, counter 5 is due, but counter 205 is not, although its remainder is also 5. With period
    // 60 and offsets 0, 8, 16, counter 68 is due through remainder 8.
    bool due(int counter) const {
        if (counter > last) return false;
        for (int r : offsets)
            if (counter % period == r) return true;
        return false;
    }
};
// Far above any counter reached in runFrames, so a rule with this bound goes on for the whole run
// while the enemy lives.
constexpr int whileAlive = 1 << 30;
// The last counter of 0 confines the rule to the very first update. The bullet count is a
// placeholder that once() fills in.
const VolleyRule atStart = {1 << 30, {0}, 0, 0};
VolleyRule once(int bullets) {
    VolleyRule r = atStart;
    r.bullets = bullets;
    return r;
}
// Counter 0 is included: every(80, 240, 91) means 91 bullets at each of the counters 0, 80, 160
// and 240.
VolleyRule every(int period, int last, int bullets) { return {period, {0}, last, bullets}; }

// One row of the table. When several rules are due on the same frame, their bullets and draws are
// added together.
struct Expectation {
    int type;
    int level;
    std::vector<VolleyRule> volleys;  // empty: fires nothing
    // Both draw counts apply to each due volley. Type 9 on Easy fires 2 bullets with one draw
    // each, giving 2 draws, while type 32 takes 2 draws per volley however many bullets it holds.
    int drawsPerBullet = 0;
    int drawsPerVolley = 0;
    // The sound that a firing frame must request. The other of the two shot sounds must stay
    // unrequested on that frame.
    int sound = SeId::EnemyShot;
};
// These values are the level numbers that makeBarrage switches on.
constexpr int E = 0, N = 1, H = 2;
constexpr int small = SeId::EnemyShotSmall;

// Row fields are type, level, volley rules, draws per bullet, draws per volley and sound, with
// omitted ones taking the defaults. Type 28 on Easy shows two rules overlapping: at counter 0, and
// again at 378, a multiple of both 14 and 27, it expects 8 + 6 = 14 bullets. The second rule of
// type 12 is the burst of its single shot at counter 130.
std::vector<Expectation> expectations() {
    std::vector<Expectation> t = {
        {1, E, {once(1)}},
        {1, N, {once(1)}},
        {1, H, {once(4)}},
        {2, E, {every(90, whileAlive, 1)}},
        {2, N, {every(60, 240, 1)}},
        {2, H, {every(60, whileAlive, 4)}},
        {3, E, {{200, {0, 5, 10}, 10, 9}}},
        {3, N, {{100, {0, 10, 20}, whileAlive, 9}}},
        {3, H, {{100, {0, 10, 20, 30, 40}, whileAlive, 25}}},
        {4, E, {every(100, 300, 28)}},
        {4, N, {every(100, 300, 45)}},
        {4, H, {every(80, 240, 91)}},
        {5, E, {{60, {0, 8, 16}, whileAlive, 1}}},
        {5, N, {{60, {0, 8, 16}, whileAlive, 1}}},
        {5, H, {{60, {0, 8, 16}, whileAlive, 4}}},
        {6, E, {every(4, 59, 1)}},
        {6, N, {{2, {1}, 59, 1}}},
        {6, H, {every(1, 59, 1)}},
        {7, E, {every(1, 59, 1)}},
        {7, N, {{2, {1}, 59, 2}}},
        {7, H, {every(1, 59, 2)}},
        {8, E, {every(30, 179, 1)}, 1},
        {8, N, {every(12, 179, 1)}, 1},
        {8, H, {every(3, 239, 1)}, 1},
        {9, E, {every(10, 179, 2)}, 1, 0, small},
        {9, N, {every(3, 179, 3)}, 1, 0, small},
        {9, H, {every(2, 179, 4)}, 1, 0, small},
        {10, E, {every(100, 200, 10)}, 0, 1, small},
        {10, N, {every(50, 150, 20)}, 0, 1, small},
        {10, H, {every(35, 175, 30)}, 0, 1, small},
        {11, E, {once(6)}, 0, 0, small},
        {11, N, {once(6)}, 0, 0, small},
        {11, H, {once(12)}, 0, 0, small},
        {12, E, {once(1), {1 << 30, {130}, 130, 7}}},
        {12, N, {once(1), {1 << 30, {130}, 130, 11}}},
        {12, H, {once(1), {1 << 30, {130}, 130, 30}}},
        {13, E, {every(14, whileAlive, 3)}, 2},
        {13, N, {every(5, whileAlive, 3)}, 2},
        {13, H, {every(3, whileAlive, 3)}, 2},
        {14, E, {every(5, 29, 1)}},
        {14, N, {every(5, 39, 1)}},
        {14, H, {every(4, 39, 3)}},
        {15, E, {every(25, 49, 1)}, 0, 0, small},
        {15, N, {every(10, 49, 1)}, 0, 0, small},
        {15, H, {every(25, 49, 3)}, 0, 0, small},
        {16, E, {every(2, 39, 1)}},
        {16, N, {every(1, 39, 3)}},
        {16, H, {every(1, 59, 5)}},
        {17, E, {every(4, 39, 1)}, 3},
        {17, N, {every(2, 39, 1)}, 3},
        {17, H, {every(2, 39, 1)}, 3},
        {18, E, {every(6, 119, 5)}, 0, 0, small},
        {18, N, {every(3, 119, 6)}, 0, 0, small},
        {18, H, {every(2, 119, 6)}, 0, 0, small},
        {19, E, {once(2)}, 0, 0, small},
        {19, N, {once(4)}, 0, 0, small},
        {19, H, {once(6)}, 0, 0, small},
        {20, E, {every(20, 80, 6)}},
        {20, N, {every(20, 80, 3)}},
        {20, H, {every(20, 80, 50)}},
        {21, E, {once(3)}},
        {21, N, {once(3)}},
        {21, H, {once(30)}},
        {22, E, {every(20, whileAlive, 5)}, 1},
        {22, N, {every(7, whileAlive, 12)}, 1},
        {22, H, {every(1, 59, 4)}},
        {23, E, {every(15, whileAlive, 3)}},
        {23, N, {every(6, whileAlive, 3)}},
        {24, E, {every(35, 239, 2)}, 2},
        {24, N, {every(6, 239, 3)}, 2},
        {25, E, {every(15, 119, 3)}, 1},
        {25, N, {every(5, 119, 3)}, 1},
        {26, E, {every(6, 239, 4)}},
        {26, N, {every(3, 239, 4)}},
        {27, E, {every(6, 239, 4)}},
        {27, N, {every(3, 239, 4)}},
        {28, E, {every(14, 499, 8), every(27, 499, 6)}},
        {28, N, {every(3, 499, 12), every(10, 499, 12)}},
        {29, E, {every(5, 279, 1)}, 2},
        {29, N, {{3, {1, 2}, 439, 1}}, 2},
        {30, E, {{60, {10}, 239, 1}}},
        {30, N, {{60, {10}, 239, 3}}},
        {30, H, {{20, {10}, 239, 5}}},
        {31, E, {every(10, 179, 4)}, 1, 0, small},
        {31, N, {every(3, 179, 6)}, 1, 0, small},
        {32, E, {every(100, 200, 20)}, 0, 2, small},
        {32, N, {every(50, 150, 40)}, 0, 2, small},
    };
    // Slots that fire nothing: type 0 and 33 to 99 everywhere, and on Hard the types 23 to 32 but 30.
    for (int level : {E, N, H})
        for (int type : {0, 33, 34, 50, 86, 99}) t.push_back({type, level, {}});
    // Type 30 is absent from this list because it has a firing row of its own on Hard.
    for (int type : {23, 24, 25, 26, 27, 28, 29, 31, 32}) t.push_back({type, H, {}});
    return t;
}

const char* levelName(int level) { return level == E ? "Easy" : level == N ? "Normal" : "Hard"; }

TEST_F(ZakoRig, EveryTypeOnEveryDifficultyFiresItsVolleysOnItsFrames) {
    for (const Expectation& x : expectations()) {
        SCOPED_TRACE(std::string("type ") + std::to_string(x.type) + " on " + levelName(x.level));
        // A new enemy and barrage per row start the barrage's counter at 0, so the loop's frame
        // number can be passed to due() as the counter.
        enemy = makeEnemy();
        auto b = barrage(x.level, x.type);
        std::ostringstream wrong;
        int total = 0, expectedTotal = 0;
        for (int frame = 0; frame < runFrames; frame++) {
            int seed = 7000 + frame;
            // Seeding anew on every frame lets drawsSince count the draws of that frame alone.
            SeedRandom(seed, 0);
            // Requests are cleared by hand so that a sound found after the step was asked for
            // during this step.
            for (bool& r : SE::getInstance().request) r = false;
            // While the enemy lives the barrage must keep running, even for rows that never fire a
            // bullet.
            ASSERT_TRUE(step(*b));
            // This has to follow the step directly, before anything else draws, because it
            // measures how far the generator has moved since the seed.
            int draws = drawsSince(seed);
            int expectedBullets = 0, expectedDraws = 0;
            for (const VolleyRule& v : x.volleys) {
                if (!v.due(frame)) continue;
                expectedBullets += v.bullets;
                expectedDraws += v.bullets * x.drawsPerBullet + x.drawsPerVolley;
            }
            int fired = firedThisFrame(*b);
            total += fired;
            expectedTotal += expectedBullets;
            if (fired != expectedBullets)
                wrong << " frame " << frame << ": " << fired << " not " << expectedBullets;
            if (draws != expectedDraws)
                wrong << " frame " << frame << ": draws " << draws << " not " << expectedDraws;
            // Sounds are checked only on frames with a volley, so a request on a quiet frame is
            // not examined.
            if (expectedBullets > 0) {
                int other = x.sound == SeId::EnemyShot ? SeId::EnemyShotSmall : SeId::EnemyShot;
                if (!SE::getInstance().request[x.sound] || SE::getInstance().request[other])
                    wrong << " frame " << frame << ": wrong sound";
            }
            // Stops the row once the report exceeds 400 characters, so one shifted volley does not
            // flood the output with hundreds of frames.
            if (wrong.tellp() > 400) break;
        }
        EXPECT_EQ(wrong.str(), "");
        EXPECT_EQ(total, expectedTotal);
        if (x.volleys.empty()) {
            EXPECT_EQ(total, 0);
        }
    }
}

TEST_F(ZakoRig, SameSeedGivesTheSameBarrageOnEveryType) {
    for (int level : {E, N, H}) {
        for (int type = 1; type <= 32; type++) {
            std::vector<float> runs[2];
            for (auto& run : runs) {
                enemy = makeEnemy();
                // Seeding precedes construction, so draws made while building the barrage would be
                // repeated in both runs too.
                SeedRandom(1234, 0);
                auto b = barrage(level, type);
                for (int frame = 0; frame < 300; frame++) step(*b);
                // Values are gathered in list order and compared exactly, so a different number or
                // order of bullets fails as well as a different position or speed.
                for (Bullet* bullet : b->bullets) {
                    run.push_back(bullet->prm.x);
                    run.push_back(bullet->prm.y);
                    run.push_back(bullet->prm.speed);
                }
            }
            EXPECT_EQ(runs[0], runs[1]) << "type " << type << " on " << levelName(level);
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// The frame of an ordinary-enemy barrage

TEST_F(ZakoRig, TestsComeBeforeThePatternSoANewBulletIsTestedAfterOneMove) {
    // Built directly rather than through barrage(), because here the player has to be within reach
    // of the bullet.
    auto b = makeBarrage(E, enemy, 5, &aimed, &effects);  // type 5: straight down at speed 8
    aimed.x = enemyX;
    aimed.y = enemyY + 7.9f;  // where the bullet is after its first move (it slows before it moves)
    step(*b);
    EXPECT_EQ(aimed.hits, 0);
    ASSERT_EQ(b->bullets.size(), 1u);
    EXPECT_FLOAT_EQ(b->bullets[0]->prm.y, enemyY + 7.9f);
    // The first step found no bullet to test, as the pattern fired afterwards. This one tests the
    // bullet at y = 107.9, where the player stands, before moving it on.
    step(*b);
    EXPECT_EQ(aimed.hits, 1);
}

TEST_F(ZakoRig, EndsOnlyWhenTheEnemyIsGoneAndItsLastBulletHasLeft) {
    auto b = barrage(N, 1);  // one aimed shot at counter 0
    ASSERT_TRUE(step(*b));
    enemy->alive = false;  // killed on the frame it fired
    // Starts at 1 for the update already made and grows with each update that returns true. The
    // final false update is not counted, which is why the total can be compared with frameCount.
    int frames = 1;
    while (step(*b)) {
        ASSERT_FALSE(b->bullets.empty());
        // Bounds the loop in case the barrage never ends.
        ASSERT_LT(++frames, 1000);
    }
    EXPECT_TRUE(b->bullets.empty());
    EXPECT_EQ(b->frameCount, frames);  // advanced on every frame but the last
}

TEST_F(ZakoRig, AnEnemyThatNeverFiresEndsItsBarrageAtItsFirstUpdateAfterDying) {
    for (int type : {0, 40, 99}) {
        enemy = makeEnemy();
        auto b = barrage(H, type);
        EXPECT_TRUE(step(*b));
        EXPECT_TRUE(step(*b));
        enemy->alive = false;
        EXPECT_FALSE(step(*b));
    }
    enemy = makeEnemy();
    // The enemy dies before the first update here, so even that one already reports the end.
    auto hard = barrage(H, 23);  // empty on Hard
    enemy->alive = false;
    EXPECT_FALSE(step(*hard));
}

TEST_F(ZakoRig, ABadTypeWritesItsMessageOnceAndFiresNothing) {
    for (int type : {100, -1}) {
        // Cleared for each type, so the single line found after 30 updates belongs to this barrage
        // alone. Types 0 to 99 without a pattern are silent slots, whereas 100 and -1 lie outside
        // the range and are reported.
        ClearDebugText();
        enemy = makeEnemy();
        auto b = barrage(N, type);
        for (int frame = 0; frame < 30; frame++) EXPECT_TRUE(step(*b));
        EXPECT_TRUE(b->bullets.empty());
        ASSERT_EQ(kit::DebugTextLines().size(), 1u);
        EXPECT_EQ(kit::DebugTextLines()[0], "弾幕タイプの指定が不正です");
        enemy->alive = false;
        EXPECT_FALSE(step(*b));
    }
    ClearDebugText();
}

TEST_F(ZakoRig, EndingEarlyLeavesVanishingPicturesAndReleasesTheEnemy) {
    auto b = barrage(H, 21);  // thirty bullets at once
    step(*b);
    // A weak pointer observes the enemy without owning it. Once the fixture's pointer is reset,
    // the barrage is the remaining owner, so destroying the barrage must free the enemy. No step()
    // may follow, since it would go through the empty pointer.
    std::weak_ptr<Enemy> watch = enemy;
    enemy.reset();
    EXPECT_FALSE(watch.expired());  // the barrage keeps it alive
    b.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(BulletKilledEffectMgr::getInstance().getEffects().size(), 30u);
}

// ---------------------------------------------------------------------------------------------------------
// Particular patterns

TEST_F(ZakoRig, Type1OnHardPutsFourBulletsOnOneLineEndingAtGradedSpeeds) {
    auto b = barrage(H, 1);
    for (int frame = 0; frame < 40; frame++) step(*b);
    ASSERT_EQ(b->bullets.size(), 4u);
    // The final speeds rise by 1.3 from bullet to bullet, and 40 frames are enough for each of
    // them to settle.
    const float ends[4] = {2.0f, 3.3f, 4.6f, 5.9f};
    for (int i = 0; i < 4; i++) {
        EXPECT_NEAR(b->bullets[i]->prm.speed, ends[i], 1e-4f);
        EXPECT_FLOAT_EQ(b->bullets[i]->prm.angle, pi / 2);
    }
}

TEST_F(ZakoRig, Type4OnHardLeansTheOtherWayOnlyAtCounter160) {
    auto b = barrage(H, 4);
    float a = pi / 2;  // the player is straight below
    for (int frame = 0; frame <= 240; frame++) {
        step(*b);
        // Volleys come at counters 0, 80, 160 and 240, and only those frames have new bullets to
        // look at.
        if (frame % 80 != 0) continue;
        Bullet* first = nullptr;
        for (Bullet* bullet : b->bullets)
            if (bullet->prm.count == 1) {
                first = bullet;
                break;
            }
        ASSERT_NE(first, nullptr);
        // Only the volley at 160 is mirrored. Those at 80 and 240 must lean the same way as the
        // one at 0.
        bool odd = frame == 160;
        // Row 0's first bullet: the wedge's far edge, fastest on even volleys, slowest on odd ones.
        EXPECT_NEAR(first->prm.angle, odd ? a - 0.37699115f : a + 0.37699115f, 1e-5f) << frame;
        EXPECT_NEAR(first->prm.speed, odd ? 3.4f : 5.6f, 1e-5f) << frame;
    }
}

TEST_F(ZakoRig, Type6And7StopThenRestartEvenAfterTheEnemyDies) {
    for (int type : {6, 7}) {
        enemy = makeEnemy();
        auto b = barrage(N, type);
        for (int frame = 0; frame <= 20; frame++) step(*b);
        // Normal fires both types on odd counters up to 59, so volleys at 21, 23 and so on would
        // still be due if the enemy lived. An unchanged bullet count at age 40 shows that its
        // death stopped them.
        enemy->alive = false;
        size_t fired = b->bullets.size();
        // The list holds pointers, so this one stays usable while the bullet is in the list,
        // whatever its index becomes.
        Bullet* first = b->bullets[0];
        while (first->prm.count < 40) step(*b);
        EXPECT_EQ(b->bullets.size(), fired);  // no more volleys
        EXPECT_NEAR(first->prm.speed, 0, 1e-4f);
        while (first->prm.count < 130) step(*b);
        EXPECT_NEAR(first->prm.speed, 6.0f, 1e-4f) << type;  // state 0 of type 7 ends as type 6 does
    }
}

TEST_F(ZakoRig, Type12BurstsAfterStandingStillEvenWhenTheEnemyIsGone) {
    auto b = barrage(N, 12);
    step(*b);
    enemy->alive = false;
    // With the enemy gone, this one bullet keeps the barrage running until it bursts.
    ASSERT_EQ(b->bullets.size(), 1u);
    Bullet* shotBullet = b->bullets[0];
    while (shotBullet->prm.count < 125) step(*b);
    EXPECT_NEAR(shotBullet->prm.speed, 0, 1e-3f);
    while (effects.disappear == 0) ASSERT_TRUE(step(*b));
    ASSERT_EQ(b->bullets.size(), 11u);  // the dead shot went at its move in the same frame
    int fragments = 0;
    for (Bullet* bullet : b->bullets) {
        // Fragments carry state 1. Finding 11 of them among 11 bullets proves that the original
        // shot is no longer in the list.
        if (bullet->prm.state != 1) continue;
        fragments++;
        EXPECT_EQ(bullet->prm.type, BulletType::Kome);
        EXPECT_EQ(bullet->prm.color, 0);
    }
    EXPECT_EQ(fragments, 11);
    // Speeds are recorded right after the burst and compared exactly 20 frames later, so fragments
    // must neither speed up nor slow down.
    std::vector<float> speeds;
    for (Bullet* bullet : b->bullets) speeds.push_back(bullet->prm.speed);
    for (int frame = 0; frame < 20; frame++) step(*b);
    for (size_t i = 0; i < b->bullets.size(); i++) EXPECT_EQ(b->bullets[i]->prm.speed, speeds[i]);
}

TEST_F(ZakoRig, Type12ShotThatLeavesTheFieldNeverBursts) {
    // At the enemy's own height, the aimed shot flies level and crosses the left edge without
    // reaching its resting place.
    aimed.x = -1000;  // straight to the left: out of the field long before it would come to rest
    aimed.y = enemyY;
    auto b = barrage(H, 12);
    step(*b);
    enemy->alive = false;
    int frames = 0;
    while (step(*b)) ASSERT_LT(++frames, 200);
    EXPECT_EQ(effects.disappear, 0);
    // The barrage must be over before counter 130, where the burst would otherwise come.
    EXPECT_LT(frames, 129);
}

TEST_F(ZakoRig, Type22OnNormalAimsEachBulletFromItsOwnPointOnTheRing) {
    auto b = barrage(N, 22);
    step(*b);
    ASSERT_EQ(b->bullets.size(), 12u);
    for (Bullet* bullet : b->bullets) {
        const BulletPrm& p = bullet->prm;
        // Each bullet has already moved once, so one step of its speed along its angle is taken
        // back to recover the firing point. That point must lie 40 pixels from the enemy, and the
        // aim is recomputed from there rather than from the enemy's centre.
        float startX = p.x - std::cos(p.angle) * p.speed, startY = p.y - std::sin(p.angle) * p.speed;
        EXPECT_NEAR(getDistance(enemyX, enemyY, startX, startY), 40, 1e-3f);
        EXPECT_NEAR(p.angle, std::atan2(aimed.y - startY, aimed.x - startX), 1e-4f);
        EXPECT_GE(p.speed, 11);
        EXPECT_LE(p.speed, 17);
    }
}

TEST_F(ZakoRig, Type19KeepsAcceleratingWithoutLimit) {
    auto b = barrage(H, 19);
    for (int frame = 0; frame < 100; frame++) step(*b);
    ASSERT_EQ(b->bullets.size(), 6u);
    // One hundred frames of 0.06 each give 6.0. The tolerance allows for rounding that builds up
    // over the repeated additions.
    EXPECT_NEAR(b->bullets[5]->prm.speed, 100 * 0.06f, 1e-3f);
}

TEST_F(ZakoRig, Type30SlowsByTheBarragesCounterNotTheBulletsAge) {
    auto b = barrage(H, 30);
    for (int frame = 0; frame < 60; frame++) step(*b);
    ASSERT_EQ(b->bullets.size(), 15u);  // volleys at 10, 30 and 50
    for (Bullet* bullet : b->bullets) {
        // After counters 0 to 59, the volleys of 10, 30 and 50 have ages 50, 30 and 10, so the age
        // tells which volley a bullet came from and which speed to expect.
        float expected = bullet->prm.count == 50 ? 5 : bullet->prm.count == 30 ? 7 : 8;
        EXPECT_NEAR(bullet->prm.speed, expected, 1e-4f) << bullet->prm.count;
    }
}

// The random draws of a frame come in the order the pattern's description gives.
TEST_F(ZakoRig, Type13DrawsAngleThenSpeedForEachBullet) {
    auto b = barrage(N, 13);
    SeedRandom(55, 0);
    step(*b);
    // The same seed is set again so that the test can repeat the pattern's draws and compare
    // values. The barrage is built before the first seeding, which keeps its construction out of
    // the sequence.
    SeedRandom(55, 0);
    for (int i = 0; i < 3; i++) {
        // Angle and speed are drawn in separate statements because C++ does not fix the order in
        // which operands or arguments are evaluated. Bullet i points i thirds of a circle further
        // on, and each has its own jitter.
        float angle = (pi / 2 + randPlusMinus(pi / 30)) + i * (2 * pi / 3);
        float speed = 7 + randPlusMinus(1.0f);
        EXPECT_FLOAT_EQ(b->bullets[i]->prm.angle, angle);
        EXPECT_FLOAT_EQ(b->bullets[i]->prm.speed, speed);
    }
}

TEST_F(ZakoRig, Type17DrawsYThenAngleThenSpeed) {
    auto b = barrage(N, 17);
    SeedRandom(56, 0);
    step(*b);
    SeedRandom(56, 0);
    float y = enemyY + randPlusMinus(40);
    float angle = pi / 2 + randPlusMinus(pi / 50);
    float speed = 3 + randPlusMinus(1.0f);
    const BulletPrm& p = b->bullets[0]->prm;
    EXPECT_FLOAT_EQ(p.angle, angle);
    EXPECT_FLOAT_EQ(p.speed, speed);
    // The firing point is 200 pixels left of the enemy, with only y drawn at random. The cosine
    // and sine terms add the one move already made.
    EXPECT_FLOAT_EQ(p.x, (enemyX - 200) + std::cos(angle) * speed);
    EXPECT_FLOAT_EQ(p.y, y + std::sin(angle) * speed);
}

TEST_F(ZakoRig, ScatteredStillShotsDrawXThenY) {
    for (int type : {24, 29}) {
        enemy = makeEnemy();
        auto b = barrage(E, type);
        SeedRandom(57, 0);
        step(*b);
        SeedRandom(57, 0);
        // Type 24 scatters within 100 by 20 pixels either way, type 29 within 400 by 180. Only the
        // first bullet is compared, so x and y are the first two draws.
        float x = enemyX + randPlusMinus(type == 24 ? 100 : 400);
        float y = enemyY + randPlusMinus(type == 24 ? 20 : 180);
        EXPECT_NEAR(b->bullets[0]->prm.x, x, 0.1f) << type;  // it has moved by its first acceleration
        EXPECT_NEAR(b->bullets[0]->prm.y, y, 0.1f) << type;
    }
}

TEST_F(ZakoRig, Type32DrawsOneRotationPerRingLeftRingFirst) {
    auto b = barrage(N, 32);
    SeedRandom(58, 0);
    step(*b);
    SeedRandom(58, 0);
    float r1 = randPlusMinus(pi);
    float r2 = randPlusMinus(pi);
    ASSERT_EQ(b->bullets.size(), 40u);
    // Indices 0 to 19 are the first ring and 20 to 39 the second. Neighbours in a ring of 20 stand
    // 2 * pi / 20 = pi / 10 apart, which the check on bullet 1 confirms.
    EXPECT_FLOAT_EQ(b->bullets[0]->prm.angle, r1);
    EXPECT_FLOAT_EQ(b->bullets[20]->prm.angle, r2);
    EXPECT_FLOAT_EQ(b->bullets[1]->prm.angle, pi / 10 + r1);
}

TEST_F(ZakoRig, Type9And31SpokesFollowTheEnemysAgeNotTheBarragesCounter) {
    for (int type : {9, 31}) {
        float first[2];
        for (int run = 0; run < 2; run++) {
            enemy = makeEnemy();
            // The two runs differ only in enemy age, by 60 frames. Both look at counter 0 with the
            // same seed, so random parts cancel and any difference in angle must come from the
            // age.
            enemy->frame = run == 0 ? 31 : 91;
            auto b = barrage(E, type);
            SeedRandom(59, 0);
            step(*b);
            first[run] = b->bullets[0]->prm.angle;
        }
        float turn = type == 9 ? pi / 90 : 0.0349065848f;
        // The older enemy's spoke has the smaller angle. For type 9, 60 frames at pi / 90 make 2 *
        // pi / 3, about 2.094.
        EXPECT_NEAR(first[0] - first[1], 60 * turn, 1e-4f) << type;
    }
}
}  // namespace

}  // namespace barrage_zako_test
