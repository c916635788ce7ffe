// The values of the current run: score and its categories, power, graze, bombs, money, chapter, level.
#pragma once
#include <string>

#include "app/ScoreCategory.h"
#include "app/Singleton.h"
#include "app/StoreItem.h"

class GameData : public Singleton<GameData> {
  public:
    int addScore(double units, int category);
    void addScorePoints(int points, int category);
    void addGraze();
    int getMoney() const { return money; }
    void setMoney(int value) { money = value; }
    void addMoney(int value) { money += value; }
    int getAutoCollectLineY() const;

    // Bombs count in thirds: 3 is one whole bomb.
    int getWholeBombs() const { return bombs / 3; }
    int getBombThirds() const { return bombs % 3; }
    // One shot level per 100 power, 0..5.
    int getPowerLevel() const { return (power < 500 ? power : 500) / 100; }

    // Back to the values at program start (tests only).
    void resetForTest();

    int money = 0;
    int autoCollectLineY = 230;
    int power = 0;
    int graze = 0;
    int pointItems = 0;
    int bombs = 5;
    int stage = 0;
    int level = 0;
    float itemPickupRadius = 110;
    bool spellPractice = false;
    int storeBombsUsed = 0;  // emergency bombs of the store used since the last checkpoint
    // Which of them (storeBombBit of Blessing and BlessingPlus); it belongs to the current count and
    // is started afresh when a bomb is used while the count is 0.
    int storeBombItemsUsed = 0;
    static int storeBombBit(int item) { return item == StoreItem::BlessingPlus ? 2 : 1; }
    void markStoreBombUsed(int item) {
        if (storeBombsUsed <= 0) storeBombItemsUsed = 0;
        storeBombItemsUsed |= storeBombBit(item);
        storeBombsUsed += 1;
    }
    int score = 0;
    int categoryScore[ScoreCategory::Count] = {};
    std::string categoryName[ScoreCategory::Count];
    int pointsPerUnit[ScoreCategory::Count] = {1000, 10, 100, 10, 100000, 1000000, 2000000, 100, 1000000};

  private:
    friend class Singleton<GameData>;
    GameData();
};
