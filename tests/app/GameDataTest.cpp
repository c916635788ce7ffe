/*
 * Checks the scoring, bomb, power and item-line rules of the GameData singleton. Points go both to
 * the total and to a category, so the categories must add up to the score. The instance is shared
 * by all tests, hence the reset before and after each one.
 */
#include <gtest/gtest.h>

#include "app/GameData.h"
#include "app/SavedData.h"

namespace {
struct GameDataFixture : ::testing::Test {
    GameData& data = GameData::getInstance();
    void SetUp() override { data.resetForTest(); }
    void TearDown() override {
        data.resetForTest();
        // The equipped items live in SavedData, another singleton, so they are cleared separately.
        SavedData::getInstance().itemEquipped[StoreItem::Jewel] = 0;
        SavedData::getInstance().itemEquipped[StoreItem::JewelPlus] = 0;
    }
};
}  // namespace

TEST_F(GameDataFixture, ScoreUnitsArePointsPerUnitTruncated) {
    struct Case {
        double units;
        int category, points;
    };
    // Units times the category's rate, with the fraction dropped: 0.333 at 10 points per unit is
    // 3.33 and gives 3.
    for (Case c : {Case{0.5, ScoreCategory::PointItem, 50000}, Case{1, ScoreCategory::BulletErase, 100},
                   Case{1, ScoreCategory::EnemyKill, 1000}, Case{1, ScoreCategory::EnemyHit, 10},
                   Case{0.333, ScoreCategory::EnemyHit, 3}, Case{2, ScoreCategory::SpellCapture, 2000000},
                   Case{1, ScoreCategory::ChapterClear, 2000000}, Case{1, ScoreCategory::BombBonus, 1000000},
                   Case{1, ScoreCategory::PowerItem, 10}}) {
        data.resetForTest();
        EXPECT_EQ(data.addScore(c.units, c.category), c.points);
        EXPECT_EQ(data.score, c.points);
        EXPECT_EQ(data.categoryScore[c.category], c.points);
    }
}

TEST_F(GameDataFixture, CategoriesSumToTheScore) {
    // Two grazes at 100 points each make the 200 expected below.
    data.addGraze();
    data.addGraze();
    data.addScorePoints(123456, ScoreCategory::SpellCapture);
    data.addScore(1, ScoreCategory::EnemyKill);
    EXPECT_EQ(data.graze, 2);
    EXPECT_EQ(data.categoryScore[ScoreCategory::Graze], 200);
    int sum = 0;
    for (int s : data.categoryScore) sum += s;
    EXPECT_EQ(sum, data.score);
    EXPECT_EQ(data.score, 200 + 123456 + 1000);
}

TEST_F(GameDataFixture, StartValuesAndLabels) {
    EXPECT_EQ(data.bombs, 5);
    EXPECT_EQ(data.autoCollectLineY, 230);
    EXPECT_EQ(data.itemPickupRadius, 110.0f);
    EXPECT_EQ(data.categoryName[ScoreCategory::Graze], "グレイズ");
    EXPECT_EQ(data.categoryName[ScoreCategory::BombBonus], "ボムボーナス");
}

TEST_F(GameDataFixture, BombsCountInThirdsAndPowerInLevels) {
    // 5 thirds are one whole bomb and 2 thirds over.
    data.bombs = 5;
    EXPECT_EQ(data.getWholeBombs(), 1);
    EXPECT_EQ(data.getBombThirds(), 2);
    struct Case {
        int power, level;
    };
    // One level per full 100 power, capped at 5: 499 gives 4, and 900 still gives 5.
    for (Case c : {Case{0, 0}, Case{99, 0}, Case{100, 1}, Case{499, 4}, Case{500, 5}, Case{900, 5}}) {
        data.power = c.power;
        EXPECT_EQ(data.getPowerLevel(), c.level) << c.power;
    }
}

TEST_F(GameDataFixture, AutoCollectLineFollowsTheJewels) {
    auto& saved = SavedData::getInstance();
    EXPECT_EQ(data.getAutoCollectLineY(), 230);
    saved.itemEquipped[StoreItem::Jewel] = 1;
    EXPECT_EQ(data.getAutoCollectLineY(), 290);
    // The first jewel is still equipped, so the two add up: 230 + 60 + 60 = 350.
    saved.itemEquipped[StoreItem::JewelPlus] = 1;
    EXPECT_EQ(data.getAutoCollectLineY(), 350);
}
