// The game scene builds an enemy's barrage of the run's difficulty when the enemy registers it.
#include <memory>

#include "../play/GameSceneFixture.h"
#include "barrage/BarrageZakoEasy.h"
#include "barrage/BarrageZakoHard.h"
#include "barrage/BarrageZakoNormal.h"
#include "play/Enemy.h"

// Registers one enemy barrage per level through the scene and checks what the scene's list gained.
// Levels 0, 1 and 2 must each append one barrage of the matching class that holds the same enemy
// and record, while 3 and -1 must leave the list as it was.
TEST_F(GameSceneFixture, EnemyBarrageOfEachLevelJoinsTheScenesList) {
    start(0, 1);
    for (int level : {0, 1, 2, 3, -1}) {
        auto enemy = std::make_shared<Enemy>();
        enemy->x = 448;
        enemy->y = 100;
        EnemyAppearRecord record{};
        record.barrageType = 5;
        // The list keeps growing across the loop, so each level is judged against the size just
        // before its own registration.
        size_t before = scene->getBarrages().size();
        scene->registerBarrage(level, enemy, record);
        if (level < 0 || level > 2) {
            EXPECT_EQ(scene->getBarrages().size(), before) << level;
            continue;
        }
        ASSERT_EQ(scene->getBarrages().size(), before + 1) << level;
        auto* zako = dynamic_cast<BarrageZako*>(scene->getBarrages().back());
        ASSERT_NE(zako, nullptr);
        EXPECT_EQ(zako->enemy, enemy);
        EXPECT_EQ(zako->record.barrageType, 5);
        EXPECT_EQ(level == 0, dynamic_cast<BarrageZakoEasy*>(zako) != nullptr);
        EXPECT_EQ(level == 1, dynamic_cast<BarrageZakoNormal*>(zako) != nullptr);
        EXPECT_EQ(level == 2, dynamic_cast<BarrageZakoHard*>(zako) != nullptr);
    }
}
