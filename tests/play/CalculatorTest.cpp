/*
 * Checks which point getNearestTarget picks and which angle getAngleToPlayer gives, using a
 * hand-placed player, boss and enemy list. Calculator is a singleton holding raw pointers, so
 * SetUp aims it at the fixture's own objects and TearDown nulls them before those objects die. An
 * active boss with a barrage is chosen first, then the nearest enemy, and (-1, -1) means there is
 * no target.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FakePlayer.h"
#include "play/Boss.h"
#include "play/Calculator.h"
#include "play/Enemy.h"

namespace {
struct CalculatorFixture : ::testing::Test {
    FakePlayer player;
    Boss boss;
    std::list<std::shared_ptr<Enemy>> enemies;
    Calculator& calc = Calculator::getInstance();
    void SetUp() override {
        calc.player = &player;
        calc.boss = &boss;
        calc.enemies = &enemies;
    }
    void TearDown() override {
        boss.barrage = nullptr;  // a stand-in pointer: the boss deletes a barrage it holds
        calc.player = nullptr;
        calc.boss = nullptr;
        calc.enemies = nullptr;
    }
    void addEnemy(float x, float y) {
        auto e = std::make_shared<Enemy>();
        e->x = x;
        e->y = y;
        enemies.push_back(e);
    }
};
// A non-null, aligned address with no object behind it: it serves null tests only, as
// dereferencing or deleting it is undefined.
BarrageBoss* someBarrage() { return reinterpret_cast<BarrageBoss*>(alignof(std::max_align_t)); }
}  // namespace

TEST_F(CalculatorFixture, NoTargetWithoutEnemiesOrBossBarrage) {
    auto t = calc.getNearestTarget(100, 100);
    EXPECT_EQ(t.first, -1);
    EXPECT_EQ(t.second, -1);
}

TEST_F(CalculatorFixture, NearestEnemyWinsAndTheEarlierOneOnATie) {
    // At distance 400 and first in the list, so list order alone cannot pick the winner.
    addEnemy(500, 100);
    addEnemy(100, 200);  // distance 100
    addEnemy(300, 100);  // distance 200
    addEnemy(100, 0);    // distance 100 too, later in the list
    auto t = calc.getNearestTarget(100, 100);
    EXPECT_EQ(t.first, 100);
    EXPECT_EQ(t.second, 200);
}

TEST_F(CalculatorFixture, ActiveBossWithBarrageIsTheTarget) {
    addEnemy(100, 100);
    boss.x = 448;
    boss.y = 160;
    boss.barrage = someBarrage();
    boss.active = true;
    auto t = calc.getNearestTarget(100, 100);
    EXPECT_EQ(t.first, 448);
    EXPECT_EQ(t.second, 160);
    boss.active = false;  // a barrage set on an inactive boss falls back to the enemies
    EXPECT_EQ(calc.getNearestTarget(100, 100).first, 100);
    enemies.clear();
    EXPECT_EQ(calc.getNearestTarget(100, 100).first, -1);
}

TEST_F(CalculatorFixture, SurvivalPhaseTargetsNothing) {
    // Standing on the query point, it would win at distance 0 if the enemies were searched.
    addEnemy(100, 100);
    boss.maxHp = 99999999;  // stored as 100000000 in a float
    auto t = calc.getNearestTarget(100, 100);
    EXPECT_EQ(t.first, -1);
    EXPECT_EQ(t.second, -1);
}

TEST_F(CalculatorFixture, AngleToPlayerPointsFromBossToPlayer) {
    boss.x = 448;
    boss.y = 160;
    player.x = 448;
    player.y = 768;
    // The offset is (0, 608) and atan2(608, 0) is pi / 2; the second one, (-100, 0), gives pi.
    EXPECT_FLOAT_EQ(calc.getAngleToPlayer(), 3.1415927f / 2);
    player.x = 448 - 100;
    player.y = 160;
    EXPECT_FLOAT_EQ(calc.getAngleToPlayer(), 3.1415927f);
}
