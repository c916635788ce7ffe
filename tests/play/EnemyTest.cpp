// Enemies: the ten movement rules against short trajectories, entering and leaving the field, and the
// barrage registration at the set age.
#include <cmath>

#include "EnemyTestSupport.h"
#include "play/EnemyMover.h"

namespace {

std::shared_ptr<Enemy> makeEnemy(int moveType, float x, float y, int moveWait = 0) {
    EnemyAppearRecord r = EnemyFixture::record(0, moveType, static_cast<int>(x), static_cast<int>(y), 100);
    r.moveWait = moveWait;
    return std::make_shared<Enemy>(r, nullptr);
}

void run(Enemy& e, int updates) {
    for (int i = 0; i < updates; i++) e.update();
}

}  // namespace

TEST_F(EnemyFixture, EachMovementRuleFollowsItsTrajectory) {
    const float d45 = 4 * std::sqrt(0.5f);
    struct Step {
        int moveType, moveWait, updates;
        float x, y, speed;
    };
    // From (400, 300) unless the rule needs room: (800, 300) for the leftward loops, (100, 300) for the
    // rightward ones.
    const Step steps[] = {
        {0, 0, 61, 400, 300 + 61 * 3, 3},          // comes down at 3
        {0, 0, 90, 400, 300 + 183 + 43.5f, 0.1f},  // slowed from 3 to 0.1 over frames 61..89
        {0, 0, 91, 400, 300 + 183 + 43.5f + 0.1f, 0.1f},
        {0, 0, 120, 400, 300 + 183 + 43.5f + 0.1f + 46.4f, 3},     // sped up again over frames 91..119
        {0, 120, 211, 400, 300 + 183 + 43.5f + 121 * 0.1f, 0.1f},  // a wait of 120 creeps until frame 210
        {1, 0, 10, 400 - 10 * d45, 300 + 10 * d45, 4},
        {2, 0, 10, 400 + 10 * d45, 300 + 10 * d45, 4},
        {3, 0, 75, 800 - 450, 300, 6},
        {3, 0, 135, 800 - 450, 300, 6},  // one full loop closes on itself
        {3, 0, 145, 800 - 510, 300, 6},  // then on to the left
        {4, 0, 135, 100 + 450, 300, 6},
        {5, 0, 10, 400, 330, 3},
        {6, 30, 30, 400, 300, 0},  // stands through its wait
        {6, 30, 40, 400, 280, 2},  // then rises
        {6, 0, 10, 400, 280, 2},   // no wait: rises at once
        {7, 0, 32, 800 - 384, 300, 12},
        {7, 0, 62, 800 - 384, 300, 12},  // the fast loop closes in 30 frames
        {8, 0, 62, 100 + 384, 300, 12},
        {9, 10, 11, 400, 300, 0},     // stands up to its wait
        {9, 10, 15, 400, 299, 0.4f},  // then 0.1, 0.2, 0.3, 0.4 upwards
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message()
                     << "rule " << s.moveType << " wait " << s.moveWait << " after " << s.updates);
        float x0 =
            s.moveType == 3 || s.moveType == 7 ? 800 : (s.moveType == 4 || s.moveType == 8 ? 100 : 400);
        auto e = makeEnemy(s.moveType, x0, 300, s.moveWait);
        run(*e, s.updates);
        EXPECT_NEAR(e->x, s.x, 0.02f);
        EXPECT_NEAR(e->y, s.y, 0.02f);
        EXPECT_NEAR(e->speed, s.speed, 1e-4f);
        EXPECT_TRUE(e->alive);
        EXPECT_EQ(e->frame, s.updates);
    }
}

TEST_F(EnemyFixture, EnteringAndLeavingTheField) {
    // From above the field, moving down: entered once y >= 0, removed only past 960 + 27.
    auto e = makeEnemy(5, 400, -40);
    run(*e, 13);
    EXPECT_TRUE(e->notYetEntered);  // y = -1
    run(*e, 1);
    EXPECT_FALSE(e->notYetEntered);  // y = 2
    while (e->alive && e->frame < 1000) e->update();
    EXPECT_GT(e->y, 987);
    EXPECT_LE(e->y, 990);

    // Spawned inside: entered at the first update.
    auto inside = makeEnemy(5, 400, 300);
    inside->update();
    EXPECT_FALSE(inside->notYetEntered);

    // A move type outside 0..9 never moves, never enters, never leaves.
    for (int type : {10, -1, 1000}) {
        auto still = makeEnemy(type, 400, 300);
        run(*still, 300);
        EXPECT_EQ(still->x, 400);
        EXPECT_EQ(still->y, 300);
        EXPECT_TRUE(still->notYetEntered);
        EXPECT_TRUE(still->alive);
    }

    // Sideways out of the field: gone once past 896 + 27.
    auto right = makeEnemy(4, 850, 900);
    while (right->update()) {
    }
    EXPECT_GT(right->x, 923);
}

TEST_F(EnemyFixture, RegistersItsBarrageOnceAtItsAgeUnlessDead) {
    GameData::getInstance().level = 2;
    EnemyAppearRecord r = record(0, 5, 400, 100, 50);
    r.barrageFrame = 0;
    r.barrageType = 12;
    auto first = std::make_shared<Enemy>(r, &scene);
    first->update();
    ASSERT_EQ(scene.barrages.size(), 1u);
    EXPECT_EQ(scene.barrages[0].level, 2);
    EXPECT_EQ(scene.barrages[0].enemy, first);
    EXPECT_EQ(scene.barrages[0].record.barrageType, 12);
    run(*first, 50);
    EXPECT_EQ(scene.barrages.size(), 1u);

    r.barrageFrame = 100;
    auto killed = std::make_shared<Enemy>(r, &scene);
    run(*killed, 50);
    killed->alive = false;
    run(*killed, 100);
    EXPECT_EQ(scene.barrages.size(), 1u);
}

TEST_F(EnemyFixture, StartValuesAndHitSizeWithPheromone) {
    EnemyAppearRecord r = record(0, 5, 100, 200, 80);
    r.xSpread = -7;
    r.ySpread = 3;
    Enemy plain(r, nullptr);
    EXPECT_EQ(plain.x, 93);
    EXPECT_EQ(plain.y, 203);
    EXPECT_EQ(plain.hp, 80);
    EXPECT_EQ(plain.maxHp, 80);
    EXPECT_EQ(plain.hitSize, 60);
    PlayerFixture::equip(StoreItem::Pheromone);
    EXPECT_EQ(Enemy(r, nullptr).hitSize, 80);
    PlayerFixture::equip(StoreItem::PheromonePlus);
    EXPECT_EQ(Enemy(r, nullptr).hitSize, 100);
}

TEST_F(EnemyFixture, LifeGaugeColumnsAtHalfLife) {
    struct Case {
        int graphic, columns;
    };
    for (Case c : {Case{1, 20}, Case{0, 7}, Case{2, 0}}) {
        EnemyAppearRecord r = record(0, 5, 100, 100, 90);
        r.graphic = c.graphic;
        Enemy e(r, nullptr);
        e.hp = 45;
        EXPECT_EQ(e.gaugeColumns(), c.columns) << c.graphic;
    }
}
