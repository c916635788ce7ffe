// The chapter's flow through the pause and after-death menu inside a running game scene.
#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "app/SceneId.h"
#include "app/StoreItem.h"
#include "play/Pause.h"

namespace {

class GameSceneFlow : public GameSceneFixture {
  protected:
    // Chooses an entry of the open menu (after its waits) and runs the menu until it acts.
    void choose(int entry) {
        steps(70);
        for (int i = 0; i < entry; i++) {
            step({PadButton::Down});
            step();
        }
        step({PadButton::Shot});
        for (int i = 0; i < 70 && scene->getPause()->open && listener.requests.empty(); i++) step();
    }
};

TEST_F(GameSceneFlow, StartPausesPlayAndStartAgainGoesOn) {
    start(0, 1);
    steps(10);
    int frame = GameCounter::getInstance().get();
    step({PadButton::Start});
    ASSERT_TRUE(scene->getPause()->open);
    steps(20);
    EXPECT_EQ(GameCounter::getInstance().get(), frame);
    step({PadButton::Start});
    for (int i = 0; i < 31; i++) step();
    EXPECT_FALSE(scene->getPause()->open);
    EXPECT_EQ(GameCounter::getInstance().get(), frame + 1);  // the closing frame runs on
    step();
    EXPECT_EQ(GameCounter::getInstance().get(), frame + 2);
    EXPECT_TRUE(listener.requests.empty());
}

TEST_F(GameSceneFlow, RestartFromTheBeginningDropsTheStoryCheckpoint) {
    start(0, 2);
    ASSERT_TRUE(ChapterData::exists(0, 2));
    step({PadButton::Start});
    choose(2);
    ASSERT_EQ(listener.requests.size(), 1u);
    EXPECT_EQ(listener.requests[0].sceneId, SceneId::Game);
    EXPECT_FALSE(listener.requests[0].keepStack);
    EXPECT_FALSE(ChapterData::exists(0, 2));
    EXPECT_EQ(Replayer::getInstance().state, ReplayState::Idle);
}

TEST_F(GameSceneFlow, LeavingGoesToTheTitleMenuAndPaysThePlayTime) {
    start(0, 1);
    GameData::getInstance().setMoney(0);
    clockMs += 42000;
    step({PadButton::Start});
    choose(1);
    ASSERT_EQ(listener.requests.size(), 1u);
    EXPECT_EQ(listener.requests[0].sceneId, SceneId::Menu);
    EXPECT_EQ(GameData::getInstance().getMoney(), 42);
}

TEST_F(GameSceneFlow, RetryAfterDeathGoesBackToTheCheckpointAndGivesBackTheStoreBombs) {
    start(0, 1);
    GameData& data = GameData::getInstance();
    SavedData& saved = SavedData::getInstance();
    saved.itemOwned[StoreItem::BlessingPlus] = saved.itemEquipped[StoreItem::BlessingPlus] = 1;
    data.bombs = 0;
    steps(50);
    step({PadButton::Bomb});  // the emergency bomb of the store
    ASSERT_FALSE(saved.itemOwned[StoreItem::BlessingPlus]);
    steps(100);
    clockMs += 7000;
    scene->onPlayerDied();
    choose(0);
    EXPECT_FALSE(scene->getPause()->open);
    EXPECT_TRUE(listener.requests.empty());
    EXPECT_TRUE(saved.itemOwned[StoreItem::BlessingPlus] && saved.itemEquipped[StoreItem::BlessingPlus]);
    EXPECT_EQ(data.getMoney(), 7);
    EXPECT_LE(GameCounter::getInstance().get(), 1);
    // The checkpoint's play time counts again from the retry.
    EXPECT_EQ(scene->getCheckpoint()->pausedMs, 0);
    EXPECT_EQ(scene->getCheckpoint()->clock, clockMs);
    // Dying again at once gives nothing more.
    scene->onPlayerDied();
    choose(0);
    EXPECT_EQ(data.getMoney(), 7);
    EXPECT_EQ(data.storeBombsUsed, 0);
}

}  // namespace
