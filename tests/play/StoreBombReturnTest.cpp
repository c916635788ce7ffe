// A death gives back exactly the emergency bombs of the store used since the last checkpoint, once.
#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "play/Pause.h"

namespace {

struct Owned {
    bool blessing, plus;
    bool operator==(const Owned& o) const { return blessing == o.blessing && plus == o.plus; }
};

Owned owned() {
    const SavedData& saved = SavedData::getInstance();
    return {saved.itemOwned[StoreItem::Blessing] && saved.itemEquipped[StoreItem::Blessing],
            saved.itemOwned[StoreItem::BlessingPlus] && saved.itemEquipped[StoreItem::BlessingPlus]};
}

class StoreBombReturn : public PlayerFixture {
  protected:
    // One emergency bomb from the pad, run to its end; whether it started.
    bool bombOnce() {
        player.step({PadButton::Bomb});
        bool started = player.isBombing();
        player.cancelBomb();
        for (int i = 0; i < 70; i++) player.step();
        return started;
    }
};

TEST_F(StoreBombReturn, DeathGivesBackExactlyTheItemsUsed) {
    struct Case {
        Owned before;
        int bombs;  // emergency bombs used before the death
    };
    const Case cases[] = {{{true, true}, 1},  {{true, true}, 2}, {{true, false}, 1},
                          {{false, true}, 1}, {{true, true}, 0}, {{false, false}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before.blessing << c.before.plus << " used " << c.bombs);
        resetWorld();
        GameData::getInstance().bombs = 0;
        if (c.before.blessing) equip(StoreItem::Blessing);
        if (c.before.plus) equip(StoreItem::BlessingPlus);
        for (int i = 0; i < c.bombs; i++) bombOnce();
        Pause::restoreStoreBombs();
        EXPECT_TRUE(owned() == c.before);
        // Dying again before the next checkpoint gives nothing more.
        Pause::restoreStoreBombs();
        EXPECT_TRUE(owned() == c.before);
        EXPECT_EQ(GameData::getInstance().storeBombsUsed, 0);
    }
}

TEST_F(StoreBombReturn, ItemsUsedBeforeTheCheckpointStayUsed) {
    GameData& data = GameData::getInstance();
    data.bombs = 0;
    equip(StoreItem::Blessing);
    equip(StoreItem::BlessingPlus);
    ASSERT_TRUE(bombOnce());  // the plus item
    data.storeBombsUsed = 0;  // a checkpoint
    ASSERT_TRUE(bombOnce());  // the plain item
    Pause::restoreStoreBombs();
    EXPECT_TRUE(owned() == (Owned{true, false}));
    // Used again, returned again: nothing is lost or gained by dying twice.
    ASSERT_TRUE(bombOnce());
    Pause::restoreStoreBombs();
    EXPECT_TRUE(owned() == (Owned{true, false}));
}

}  // namespace
