/*
 * Checks the work that barrages share: running pattern slots, sorting bullets for drawing, hits
 * and grazes, the bomb strip, and the pictures left when bullets are cleared. Bullets are placed
 * by hand with fire(), then either one step such as checkHit() is called alone or update() runs
 * the whole frame. Results are read from the bullet list, the fake player's counters, the recorded
 * effects and the score in GameData. That score and the vanishing pictures outlive a single
 * barrage, so they are reset before each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../play/FakePlayer.h"
#include "TestBarrage.h"
#include "app/BulletType.h"
#include "app/GameData.h"
#include "play/BulletKilledEffectMgr.h"

namespace {
struct BarrageFixture : ::testing::Test {
    FakePlayer player;
    RecordingEffects effects;
    // Declared after player and effects because it holds pointers to them: members are built in
    // this order and destroyed in reverse, so both outlive the barrage.
    TestBarrage barrage{&player, &effects};
    void SetUp() override {
        GameData::getInstance().resetForTest();
        BulletKilledEffectMgr::getInstance().clear();
        player.x = 448;
        player.y = 768;
    }
    void TearDown() override { GameData::getInstance().resetForTest(); }
};
}  // namespace

TEST_F(BarrageFixture, StartsWithClearedMemoryAndAHundredSlots) {
    for (int i = 0; i < 100; i++) {
        ASSERT_EQ(barrage.work1[i], 0.0f);
        ASSERT_EQ(barrage.work2[i], 0.0f);
        ASSERT_EQ(barrage.work3[i], 0.0f);
        ASSERT_EQ(barrage.work4[i], 0.0f);
    }
    EXPECT_EQ(barrage.frameCount, 0);
    EXPECT_EQ(barrage.stepCount, 0);
    EXPECT_FALSE(barrage.flag);
    ASSERT_EQ(barrage.patterns.size(), 100u);
    for (int slot : {0, 8, 10, 57, 99}) {
        barrage.runPattern(slot);
        EXPECT_EQ(barrage.lastSlot, slot);
    }
}

TEST_F(BarrageFixture, PatternWalkVisitsBulletsAppendedDuringTheWalk) {
    barrage.fire(100, 100);
    barrage.fire(200, 100);
    std::vector<float> visited;
    barrage.pattern = [&](TestBarrage& self, int) {
        // The loop appends to the list it is walking, and patterns may rely on the new bullets
        // being visited in the same walk. A plain std::vector would not do, since a range-for
        // fixes its end at the start and growth can move the elements. Children have state 1 and
        // an x above 1000, so they fire nothing and the walk ends after four.
        for (Bullet* b : self.bullets) {
            visited.push_back(b->prm.x);
            if (b->prm.state == 0 && b->prm.x < 1000) {
                Bullet* child = self.fire(b->prm.x + 1000, 100);
                child->prm.state = 1;
            }
        }
    };
    barrage.runPattern(0);
    EXPECT_EQ(visited, (std::vector<float>{100, 200, 1100, 1200}));
    EXPECT_EQ(barrage.bullets.size(), 4u);
}

TEST_F(BarrageFixture, SortIsStableBiggestDrawOrderFirst) {
    player.x = player.y = -5000;  // out of reach
    barrage.fire(1, 0, BulletType::Laser);
    barrage.fire(2, 0, BulletType::Small);
    barrage.fire(3, 0, BulletType::Odama);
    barrage.fire(4, 0, BulletType::Ofuda);  // same size as Small: keeps its place after it
    barrage.fire(5, 0, BulletType::Small);
    barrage.fire(6, 0, BulletType::Yosei);  // 8 like Kodama and Rainbow
    barrage.fire(7, 0, BulletType::Rainbow);
    barrage.update();
    std::vector<float> order;
    for (Bullet* b : barrage.bullets) order.push_back(b->prm.x);
    // Bullets of equal size keep the order in which they were fired: 6 stays before 7, and 2, 4, 5
    // stay in line although 4 is of another type.
    EXPECT_EQ(order, (std::vector<float>{1, 3, 6, 7, 2, 4, 5}));
    // No bullet may rank ahead of the one before it; equal ones pass, because the comparison is
    // strict.
    for (size_t i = 1; i < barrage.bullets.size(); i++)
        EXPECT_FALSE(compareBulletSize(barrage.bullets[i], barrage.bullets[i - 1]));
}

TEST_F(BarrageFixture, HitRemovesNonPersistentBulletsDuringTheWalk) {
    barrage.fire(448, 768)->prm.hittable = 1;
    barrage.fire(0, 0);
    Bullet* persistent = barrage.fire(448, 768);
    persistent->prm.persistent = 1;
    barrage.fire(449, 768);
    barrage.fire(10, 10);
    barrage.checkHit();
    // Three bullets touch the player and count as hits, but only the two that are not persistent
    // go. The two far ones survive in order, so removal during the walk neither skips nor reorders
    // the rest.
    ASSERT_EQ(barrage.bullets.size(), 3u);
    EXPECT_EQ(barrage.bullets[0]->prm.x, 0);
    EXPECT_EQ(barrage.bullets[1], persistent);
    EXPECT_EQ(barrage.bullets[2]->prm.x, 10);
    EXPECT_EQ(player.hits, 3);
    barrage.checkHit();  // the persistent one hits again on every frame it overlaps
    EXPECT_EQ(player.hits, 4);
}

TEST_F(BarrageFixture, InvinciblePlayerIsNotHitButTheBulletStillGoes) {
    player.invincible = true;
    barrage.fire(448, 768);
    barrage.update();
    EXPECT_EQ(player.hits, 0);
    // Being invincible stops the hit from counting, not the bullet from being used up.
    EXPECT_TRUE(barrage.bullets.empty());
}

TEST_F(BarrageFixture, GrazeCountsOncePerBulletAndMayHitInTheSameStep) {
    barrage.fire(448 + 30, 768);  // inside the graze circle, outside the hit circle
    barrage.update();
    barrage.update();
    // Two updates with the bullet inside the graze circle give one graze, worth 100 points.
    EXPECT_EQ(player.grazes, 1);
    EXPECT_EQ(GameData::getInstance().graze, 1);
    EXPECT_EQ(GameData::getInstance().categoryScore[ScoreCategory::Graze], 100);
    barrage.fire(448, 768);  // touches both
    barrage.update();
    EXPECT_EQ(player.grazes, 2);
    EXPECT_EQ(player.hits, 1);
    // The second bullet grazes and hits in one step and is removed; the first has already been
    // counted and stays.
    EXPECT_EQ(barrage.bullets.size(), 1u);
}

TEST_F(BarrageFixture, SweptTestCatchesAFastBulletPassingThePlayer) {
    // 40 pixels a frame straight down, 20 above the player: the sample points reach it.
    barrage.fire(448, 748, BulletType::Small, 40, 3.1415927f / 2);
    barrage.checkHit();
    EXPECT_EQ(player.hits, 1);
}

TEST_F(BarrageFixture, UnhittableBulletIsNotGrazedOrHitButTheBombClearsIt) {
    Bullet* b = barrage.fire(448, 768);
    b->prm.hittable = 0;
    barrage.update();
    EXPECT_EQ(player.hits + player.grazes, 0);
    player.bombing = true;
    player.bombHalfWidth = 10;
    barrage.update();
    // A cleared bullet is marked as not alive but stays in the list for now, which is why b can
    // still be read after the update.
    EXPECT_FALSE(b->prm.alive);
    EXPECT_EQ(effects.vanish, 1);
}

TEST_F(BarrageFixture, BombStripIncludesItsEdgesAndStopsAtThePlayer) {
    player.invincible = true;
    player.bombing = true;
    player.bombHalfWidth = 150;
    struct Case {
        float x, y;
        bool cleared;
    };
    std::vector<std::pair<Bullet*, bool>> expect;
    // The strip reaches from x = 298 to 598 with both edges included, and from the player's y of
    // 768 upwards. So 598.5 is outside, y = 768 is inside and 768.5 is not.
    for (Case c : {Case{448 - 150, 500, true}, Case{448 + 150, 0, true}, Case{448 + 150.5f, 500, false},
                   Case{500, 768, true}, Case{500, 768.5f, false}, Case{300, 900, false}}) {
        expect.emplace_back(barrage.fire(c.x, c.y), c.cleared);
    }
    Bullet* persistent = barrage.fire(448, 100);
    // Lies inside the strip, but persistent bullets are spared and add neither effect nor score.
    persistent->prm.persistent = 1;
    barrage.checkBomb();
    for (auto& [b, cleared] : expect) EXPECT_EQ(!b->prm.alive, cleared) << b->prm.x << "," << b->prm.y;
    EXPECT_TRUE(persistent->prm.alive);
    EXPECT_EQ(effects.vanish, 3);
    // Three bullets cleared at 100 points each.
    EXPECT_EQ(GameData::getInstance().categoryScore[ScoreCategory::BulletErase], 300);
}

TEST_F(BarrageFixture, YoungBulletInTheStripIsClearedEveryFrameUntilAge60) {
    player.invincible = true;
    player.bombing = true;
    player.bombHalfWidth = 300;
    Bullet* b = barrage.fire(448, 300);
    b->prm.count = 10;
    int frames = 0;
    // The limit of 100 keeps the test from hanging if the bullet is never removed.
    while (!barrage.bullets.empty() && frames < 100) {
        barrage.moveBullets();
        barrage.update();
        frames++;
    }
    // Starting at age 10, the bullet reaches 60 on the 50th move. Until then it stays in the list
    // and is cleared again on each step, so the 49 earlier steps give 49 effects and 4900 points.
    EXPECT_EQ(frames, 50);
    EXPECT_EQ(effects.vanish, 49);  // the 50th move removes it before the step
    EXPECT_EQ(GameData::getInstance().categoryScore[ScoreCategory::BulletErase], 4900);
}

TEST_F(BarrageFixture, EndingLeavesVanishingPicturesForEveryBullet) {
    auto* own = new TestBarrage(&player, &effects);
    for (int i = 0; i < 50; i++) own->fire(10.0f * i, 100, BulletType::Small, 2, 1);
    delete own;
    EXPECT_EQ(BulletKilledEffectMgr::getInstance().getEffects().size(), 50u);
    barrage.fire(1, 1);
    barrage.fire(2, 2);
    barrage.clearBullets();
    EXPECT_TRUE(barrage.bullets.empty());
    // The manager adds up across barrages: 50 pictures from the deleted one and 2 from
    // clearBullets().
    EXPECT_EQ(BulletKilledEffectMgr::getInstance().getEffects().size(), 52u);
    BulletKilledEffectMgr::getInstance().clear();
}

TEST_F(BarrageFixture, BucketSortMatchesAStableSortOnAMixedField) {
    player.x = player.y = -5000;
    std::vector<Bullet*> expected;
    for (int i = 0; i < 500; i++) {
        // Gives types from -1 to 17, where 0 to 16 are the known kinds. The i / 13 term shifts the
        // sequence now and then, so the types do not simply repeat in a fixed cycle.
        int type = (i * 7 + i / 13) % 19 - 1;  // every kind, plus two unknown ones
        expected.push_back(barrage.fire((float)i, 0, type));
    }
    // The library's stable sort with the same comparison is the reference; comparing pointers
    // below also catches equal bullets that changed places.
    std::stable_sort(expected.begin(), expected.end(), compareBulletSize);
    barrage.sortBullets();
    ASSERT_EQ(barrage.bullets.size(), expected.size());
    for (size_t i = 0; i < expected.size(); i++) ASSERT_EQ(barrage.bullets[i], expected[i]) << i;
    // Unknown kinds must end up behind the known ones, so the last bullet has a type outside 0 to
    // 16.
    EXPECT_FALSE(barrage.bullets.back()->prm.type >= 0 && barrage.bullets.back()->prm.type < 17);
}
