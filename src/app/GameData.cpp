/*
 * Keeps the run's total score and its category sums in step by adding the same points to both.
 * Scaled awards go through addScore, ready-made points through addScorePoints, which addGraze uses
 * too.
 */
#include "app/GameData.h"

#include "app/SavedData.h"

GameData::GameData()
    : categoryName{"敵撃破",     "敵攻撃",           "グレイズ", "Pアイテム",   "点アイテム",
                   "スペカ取得", "チャプタークリア", "弾消し",   "ボムボーナス"} {}

// The product is taken in double precision and truncated toward zero.
int GameData::addScore(double units, int category) {
    // At 10 points per unit, 2.55 units give 25. The category indexes the arrays unchecked, so it
    // must be below ScoreCategory::Count.
    int points = (int)(pointsPerUnit[category] * units);
    score += points;
    categoryScore[category] += points;
    return points;
}

void GameData::addScorePoints(int points, int category) {
    score += points;
    categoryScore[category] += points;
}

void GameData::addGraze() {
    graze += 1;
    addScorePoints(pointsPerUnit[ScoreCategory::Graze], ScoreCategory::Graze);
}

// The items stack: with both equipped the line lies at 230 + 60 + 60 = 350, while the stored base
// stays unchanged.
int GameData::getAutoCollectLineY() const {
    const auto& saved = SavedData::getInstance();
    int y = autoCollectLineY;
    if (saved.itemEquipped[StoreItem::Jewel]) y += 60;
    if (saved.itemEquipped[StoreItem::JewelPlus]) y += 60;
    return y;
}

void GameData::resetForTest() {
    money = 0;
    autoCollectLineY = 230;
    power = 0;
    graze = 0;
    pointItems = 0;
    bombs = 5;
    stage = 0;
    level = 0;
    itemPickupRadius = 110;
    spellPractice = false;
    storeBombsUsed = 0;
    storeBombItemsUsed = 0;
    score = 0;
    for (int& s : categoryScore) s = 0;
}
