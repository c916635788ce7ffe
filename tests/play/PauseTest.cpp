// The pause and after-death menu: opening and closing, its waits, the entries' actions and the money paid
// for the time played since the checkpoint.
#include "play/Pause.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>

#include "app/ChapterData.h"
#include "app/GameData.h"
#include "app/GameScenePrm.h"
#include "app/ISceneChangedListener.h"
#include "app/Pad.h"
#include "app/PadButton.h"
#include "app/Replayer.h"
#include "app/SE.h"
#include "app/SaveFolderFixture.h"
#include "app/SavedData.h"
#include "app/SceneId.h"
#include "app/StoreItem.h"
#include "app/Toast.h"
#include "kit/timer.h"
#include "play/IResetChapterListener.h"
#include "play/LevelItem.h"

namespace pause_test {

namespace {

// Drives the pause and after-death menu one frame at a time, with a clock that moves only when a
// test moves it. A step turns button names into pad bits, updates the pad and then the menu, whose
// result turns false on the frame it asks for another scene. The fake scene stands in for both
// listeners: it notes scene requests and, on a retry, restarts the checkpoint's clock as the game
// scene would. Money, pause time and messages all follow from that clock and the shared
// checkpoint, so tests that loop over cases set these back themselves.
struct SceneRequest {
    int sceneId;
    bool keepStack;
    bool hasPrm;
    int stage, level;
    int popCount;
};

// One object serves as both listeners of the menu. The checkpoint and clock pointers refer to
// members of the test fixture, which sets them before each test.
struct FakeScene : ISceneChangedListener, IResetChapterListener {
    std::vector<SceneRequest> requests;
    int resets = 0;
    ChapterData* checkpoint = nullptr;
    int* clock = nullptr;
    void onSceneChanged(int sceneId, bool keepStack, const ScenePrmBase* prm, int popCount) override {
        // Stage and level are read during the call, so no pointer to the parameters is kept. They
        // stay -1 when there are no parameters or these are not for the game scene, while hasPrm
        // tells the two cases apart.
        auto* game = dynamic_cast<const GameScenePrm*>(prm);
        requests.push_back(
            {sceneId, keepStack, prm != nullptr, game ? game->stage : -1, game ? game->level : -1, popCount});
    }
    // What the game scene does on a retry: the checkpoint's play time counts again from now.
    void resetChapter() override {
        resets++;
        if (checkpoint != nullptr) {
            checkpoint->clock = *clock;
            checkpoint->pausedMs = 0;
        }
    }
    void saveCheckpoint() override {}
};

class PauseTest : public SaveFolderTest {
  protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        now = 100000;
        // The clock reads the member at each call, so adding to now is all a test does to let time
        // pass.
        kit::SetClockSource([this] { return now; });
        Pad::getInstance().resetForTest();
        Toast::getInstance().resetForTest();
        for (bool& r : SE::getInstance().request) r = false;
        GameData::getInstance().resetForTest();
        SavedData::getInstance().reset();
        Replayer::getInstance().state = ReplayState::Idle;
        checkpoint.clock = now;
        checkpoint.pausedMs = 0;
        scene.checkpoint = &checkpoint;
        scene.clock = &now;
    }
    void TearDown() override {
        // The menu holds pointers to the fake scene and goes first. The clock source below must be
        // taken out as well, as it captures this fixture and would outlive it.
        pause.reset();
        kit::SetClockSource(nullptr);
        Pad::getInstance().resetForTest();
        Toast::getInstance().resetForTest();
        Replayer::getInstance().state = ReplayState::Idle;
        GameData::getInstance().resetForTest();
        SaveFolderTest::TearDown();
    }
    void make(bool singleStage = false, bool spellPractice = false) {
        // emplace destroys the previous menu before building the new one, so each call starts with
        // a closed menu and fresh counters.
        pause.emplace(singleStage, spellPractice, &scene, &scene);
    }
    // One frame with exactly these buttons down; the menu's result.
    bool step(std::initializer_list<int> down = {}) {
        int bits = 0;
        const int* config = Pad::getInstance().getKeyConfig();
        // The pad takes raw bits, so each button goes through the key configuration first. Buttons
        // that are not listed count as released in this frame.
        for (int b : down) bits |= 1 << config[b];
        Pad::getInstance().update(bits);
        return pause->update(&checkpoint);
    }
    // Frames without input until the menu has been updated `count` times since it opened.
    void idleUntil(int count) {
        // The count is kept by the test, not read from the menu: set updates to 0 when a menu
        // opens. Plain step() calls are not counted, and nothing happens if the count has already
        // been reached.
        while (updates < count) {
            step();
            updates++;
        }
    }
    bool stepCounted(std::initializer_list<int> down) {
        updates++;
        return step(down);
    }

    int now = 0;
    int updates = 0;
    ChapterData checkpoint;
    FakeScene scene;
    std::optional<Pause> pause;
};

TEST_F(PauseTest, StartOpensThePauseFormAndStartOrBombClosesItAfter32Frames) {
    // Both ways of cancelling run through the same frames.
    for (int cancelButton : {PadButton::Start, PadButton::Bomb}) {
        make();
        GameData::getInstance().stage = 2;
        EXPECT_TRUE(step());
        EXPECT_FALSE(pause->open);
        EXPECT_TRUE(step({PadButton::Start}));
        ASSERT_TRUE(pause->open);
        EXPECT_FALSE(pause->afterDeath);
        EXPECT_EQ(pause->selected, 0);
        // Going on, leaving and restarting, as picture numbers. The after-death form has picture 0
        // in place of 2 as its first entry.
        const int pictures[3] = {2, 1, 3};
        for (int i = 0; i < 3; i++) {
            ASSERT_NE(pause->items[i], nullptr);
            EXPECT_EQ(pause->items[i]->image, pause->images[pictures[i]]);
            EXPECT_EQ(pause->items[i]->x, 180);
            EXPECT_EQ(pause->items[i]->y, Pause::ENTRY_Y[i]);
            EXPECT_EQ(pause->items[i]->selected, i == 0);
        }
        // Held on, the start button does not close it again.
        for (int i = 0; i < 10; i++) EXPECT_TRUE(step({PadButton::Start}));
        // A frame with the button up, so that the next start is a new press and not the one still
        // held from opening.
        step();
        now += 5000;
        EXPECT_TRUE(step({cancelButton}));
        EXPECT_TRUE(pause->cancelled);
        EXPECT_TRUE(SE::getInstance().request[SeId::Cancel]);
        // The pause time is already added on the frame of the cancel, before the menu has slid
        // away.
        EXPECT_EQ(checkpoint.pausedMs, 5000);
        // The cancel was frame 1 and these are frames 2 to 31, so the step after the loop is the
        // 32nd and closes the menu.
        for (int i = 0; i < 30; i++) {
            step();
            EXPECT_TRUE(pause->open) << i;
        }
        EXPECT_TRUE(step());
        EXPECT_FALSE(pause->open);
        EXPECT_EQ(GameData::getInstance().getMoney(), 0);
        EXPECT_TRUE(scene.requests.empty());
        // The next round expects exactly 5000 again, so it must start from zero.
        checkpoint.pausedMs = 0;
    }
}

TEST_F(PauseTest, LeaveEntryShowsTheSecondPartsPictureInChapters5And6) {
    make();
    for (int chapter : {0, 4, 5, 6}) {
        GameData::getInstance().stage = chapter;
        // Opening again without closing builds the entries anew from the current chapter, and no
        // update is needed before looking at them.
        pause->openAfterDeath();
        EXPECT_EQ(pause->items[0]->image, pause->images[0]);
        EXPECT_EQ(pause->items[1]->image, pause->images[chapter >= 5 ? 4 : 1]) << chapter;
        EXPECT_EQ(pause->items[2]->image, pause->images[3]);
    }
}

TEST_F(PauseTest, AfterDeathFormWaitsBeforeCursorAndChoice) {
    struct Case {
        int button;
        int pressAt;  // the menu update on which the button goes down
        bool reacts;
    };
    // The rows sit on both sides of each wait: the cursor first moves on update 66 and a choice
    // first counts on update 42.
    const Case cases[] = {{PadButton::Down, 65, false},
                          {PadButton::Down, 66, true},
                          {PadButton::Up, 66, true},
                          {PadButton::Shot, 41, false},
                          {PadButton::Shot, 42, true}};
    for (const Case& c : cases) {
        make();
        updates = 0;
        pause->openAfterDeath();
        // One update short of the press, so that the press itself falls on update pressAt.
        idleUntil(c.pressAt - 1);
        stepCounted({c.button});
        if (c.button == PadButton::Shot) {
            EXPECT_EQ(pause->decided, c.reacts) << c.pressAt;
        } else {
            // From the first entry, down leads to 1 and up wraps round to the last, 2.
            EXPECT_EQ(pause->selected, c.reacts ? (c.button == PadButton::Down ? 1 : 2) : 0) << c.pressAt;
        }
    }
    // The pause form reacts at once.
    make();
    step({PadButton::Start});
    // The opening press is released here, and the very next frame may already move the cursor.
    step();
    step({PadButton::Up});
    EXPECT_EQ(pause->selected, 2);
    EXPECT_TRUE(pause->items[2]->selected);
    EXPECT_FALSE(pause->items[0]->selected);
    EXPECT_TRUE(SE::getInstance().request[SeId::UpDown]);
    step({PadButton::Shot});
    EXPECT_TRUE(pause->decided);
    EXPECT_TRUE(SE::getInstance().request[SeId::SelectDetail]);
}

TEST_F(PauseTest, GoingOnPaysNothingAndCountsTheMenuTimeAsPaused) {
    make();
    now += 20000;
    step({PadButton::Start});
    now += 1500;
    EXPECT_TRUE(step({PadButton::Shot}));  // the first of 64 frames
    // Frames 2 to 63 keep the menu open. The step after the loop is the 64th and closes it.
    for (int i = 2; i < 64; i++) {
        EXPECT_TRUE(step());
        EXPECT_TRUE(pause->open) << i;
    }
    EXPECT_TRUE(step());
    EXPECT_FALSE(pause->open);
    // Only the 1.5 s in the menu count as paused. The 20 s played before it stay on the
    // checkpoint's clock and are not paid out, because play simply continues.
    EXPECT_EQ(checkpoint.pausedMs, 1500);
    EXPECT_EQ(GameData::getInstance().getMoney(), 0);
    EXPECT_TRUE(Toast::getInstance().getMessages().empty());
    EXPECT_TRUE(scene.requests.empty());
}

TEST_F(PauseTest, RetryFromTheCheckpointPaysTheSecondsPlayedAtEachDeath) {
    make();
    GameData& data = GameData::getInstance();
    data.setMoney(100);
    // First death 10.5 s after the checkpoint; the menu stays open 3 s.
    now += 10500;
    pause->openAfterDeath();
    updates = 0;
    idleUntil(41);
    // Time spent in the menu after a death is not paid: 10.5 s give 10, where counting these 3 s
    // as well would give 13.
    now += 3000;
    stepCounted({PadButton::Shot});
    // The choice was update 42 and is the first of 64 frames, so update 104 is the last with the
    // menu open and update 105 closes it.
    idleUntil(41 + 63);
    ASSERT_TRUE(pause->open);
    EXPECT_TRUE(stepCounted({}));
    EXPECT_FALSE(pause->open);
    EXPECT_FALSE(pause->afterDeath);
    EXPECT_EQ(scene.resets, 1);
    EXPECT_EQ(data.getMoney(), 110);
    ASSERT_EQ(Toast::getInstance().getMessages().size(), 1u);
    EXPECT_EQ(Toast::getInstance().getMessages().back(), "10円拾いました");
    // Second death 4.2 s after play went back to the checkpoint.
    now += 4200;
    pause->openAfterDeath();
    updates = 0;
    idleUntil(41);
    stepCounted({PadButton::Shot});
    idleUntil(41 + 64);
    EXPECT_EQ(scene.resets, 2);
    EXPECT_EQ(data.getMoney(), 114);
    // Under a second pays nothing and says nothing.
    now += 999;
    pause->openAfterDeath();
    updates = 0;
    idleUntil(41);
    stepCounted({PadButton::Shot});
    idleUntil(41 + 64);
    EXPECT_EQ(data.getMoney(), 114);
    // The two messages are those of the first and second death. The third adds none.
    EXPECT_EQ(Toast::getInstance().getMessages().size(), 2u);
}

// The money message: the whole seconds played since the checkpoint, less the time paused there, in
// decimal before "円拾いました"; under a second says nothing.
TEST_F(PauseTest, TheMoneyMessageShowsWholeSeconds) {
    const struct {
        // Paused time is taken off before rounding down: 10400 - 500 = 9900 ms gives 9, although
        // 10 whole seconds have passed on the clock.
        int playedMs, pausedMs;
        const char* shown;  // null: no message
    } cases[] = {{0, 0, nullptr},
                 {999, 0, nullptr},
                 {1000, 0, "1円拾いました"},
                 {1999, 0, "1円拾いました"},
                 {59999, 0, "59円拾いました"},
                 {60000, 0, "60円拾いました"},
                 {10400, 500, "9円拾いました"},
                 {3600000, 0, "3600円拾いました"},
                 {123456789, 0, "123456円拾いました"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.playedMs);
        // Messages gather across cases, and the size check below expects just the one of this
        // case.
        Toast::getInstance().resetForTest();
        GameData::getInstance().setMoney(0);
        // The clock is never turned back, so each case moves the checkpoint up to the present
        // instead.
        checkpoint.clock = now;
        checkpoint.pausedMs = c.pausedMs;
        make();
        now += c.playedMs;
        pause->openAfterDeath();
        updates = 0;
        idleUntil(41);
        stepCounted({PadButton::Shot});
        idleUntil(41 + 64);
        ASSERT_FALSE(pause->open);
        const auto& messages = Toast::getInstance().getMessages();
        if (c.shown == nullptr) {
            EXPECT_TRUE(messages.empty());
        } else {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages.back(), c.shown);
        }
    }
}

TEST_F(PauseTest, LeavingAndRestartingRequestTheirScenes) {
    struct Case {
        bool afterDeath;
        int entry;
        int chapter;
        ReplayState state;
        SceneRequest expected;
        int money;
    };
    // Entry 1 leaves for the menu and entry 2 restarts. A restart from chapters up to 4 goes back
    // to chapter 0, while 5 and 6 start again at themselves. The 30 s played pay 30, except while
    // a replay is playing, which pays nothing.
    const Case cases[] = {
        {false, 1, 2, ReplayState::Recording, {SceneId::Menu, false, false, -1, -1, 0}, 30},
        {true, 1, 5, ReplayState::Resumed, {SceneId::Menu, false, false, -1, -1, 0}, 30},
        {false, 2, 3, ReplayState::Resumed, {SceneId::Game, false, true, 0, 1, 0}, 30},
        {true, 2, 4, ReplayState::Recording, {SceneId::Game, false, true, 0, 1, 0}, 30},
        {true, 2, 5, ReplayState::Idle, {SceneId::Game, false, true, 5, 1, 0}, 30},
        {false, 2, 6, ReplayState::Playing, {SceneId::Game, false, true, 6, 1, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "afterDeath " << c.afterDeath << " entry " << c.entry << " chapter " << c.chapter);
        scene.requests.clear();
        GameData& data = GameData::getInstance();
        data.setMoney(0);
        data.stage = c.chapter;
        data.level = 1;
        Replayer::getInstance().state = c.state;
        // The save is filed under the chapter where a restart begins, so chapter 3 is saved as 0
        // and chapter 6 as 6.
        int fileChapter = c.chapter <= 4 ? 0 : c.chapter;
        const int categories[9] = {};
        // A save must exist beforehand, or the check that a restart removes it would pass without
        // proving anything.
        ChapterData(fileChapter, 1, false, 0, 0, 0, 0, 0, 0, categories, 0).save();
        checkpoint.clock = now;
        checkpoint.pausedMs = 0;
        now += 30000;
        make();
        updates = 0;
        if (c.afterDeath) {
            pause->openAfterDeath();
        } else {
            step({PadButton::Start});
        }
        // Past both waits of the after-death form, 66 for the cursor and 42 for the choice, so the
        // same presses work for either form.
        idleUntil(70);
        for (int i = 0; i < c.entry; i++) {
            stepCounted({PadButton::Down});
            // Releasing between presses makes each one count as new, so the cursor moves one entry
            // at a time.
            stepCounted({});
        }
        ASSERT_EQ(pause->selected, c.entry);
        stepCounted({PadButton::Shot});
        // The choice was frame 1 and these are frames 2 to 63. The 64th returns false and makes
        // the request.
        for (int i = 1; i < 63; i++) ASSERT_TRUE(stepCounted({}));
        EXPECT_FALSE(stepCounted({}));
        ASSERT_EQ(scene.requests.size(), 1u);
        const SceneRequest& r = scene.requests[0];
        EXPECT_EQ(r.sceneId, c.expected.sceneId);
        EXPECT_EQ(r.keepStack, c.expected.keepStack);
        EXPECT_EQ(r.hasPrm, c.expected.hasPrm);
        EXPECT_EQ(r.stage, c.expected.stage);
        EXPECT_EQ(r.level, c.expected.level);
        EXPECT_EQ(r.popCount, 0);
        EXPECT_EQ(data.getMoney(), c.money);
        if (c.entry == 2) {
            EXPECT_FALSE(ChapterData::exists(fileChapter, 1));
        }
        if (c.state != ReplayState::Playing) {
            // Leaving, a running recording and a restart from the pause form each end in Idle.
            // Otherwise the state stays as it was, which for the rows here is Idle too.
            EXPECT_EQ(Replayer::getInstance().state,
                      c.entry == 1 || c.state == ReplayState::Recording || !c.afterDeath ? ReplayState::Idle
                                                                                         : c.state);
        }
        // The menu and its files go before the next case, so that no save or replay of this one is
        // found there.
        pause.reset();
        ChapterData::remove(fileChapter, 1);
        ChapterData::removeReplay();
    }
}

TEST_F(PauseTest, PracticeGoesBackToTheSelectionOnTheNextFrame) {
    for (bool spell : {false, true}) {
        for (bool death : {false, true}) {
            scene.requests.clear();
            Replayer::getInstance().state = ReplayState::Recording;
            // Exactly one of the two practice modes is on in each round.
            make(!spell, spell);
            if (death) {
                pause->openAfterDeath();
            } else {
                EXPECT_TRUE(step({PadButton::Start}));
            }
            // Opening alone asks for nothing. The request comes with the following update, without
            // any choice or the 64 frames of the full menu.
            EXPECT_TRUE(scene.requests.empty());
            EXPECT_FALSE(step());
            ASSERT_EQ(scene.requests.size(), 1u);
            EXPECT_EQ(scene.requests[0].sceneId, SceneId::Back);
            // Unlike leaving or restarting in the full game, going back keeps the scene stack and
            // passes no parameters.
            EXPECT_TRUE(scene.requests[0].keepStack);
            EXPECT_FALSE(scene.requests[0].hasPrm);
            EXPECT_EQ(Replayer::getInstance().state, ReplayState::Idle);
            EXPECT_EQ(GameData::getInstance().getMoney(), 0);
        }
    }
}

TEST_F(PauseTest, AfterDeathChoiceGivesBackTheStoreBombsUsedSinceTheCheckpoint) {
    SavedData& saved = SavedData::getInstance();
    GameData& data = GameData::getInstance();
    // The plus item went in this stretch; the plain one stays as it was.
    saved.itemOwned[StoreItem::Blessing] = saved.itemEquipped[StoreItem::Blessing] = 1;
    // SetUp cleared the saved data, so the plus item is not owned here. Finding it owned and
    // equipped later shows that the choice gave it back.
    data.markStoreBombUsed(StoreItem::BlessingPlus);
    make();
    pause->openAfterDeath();
    updates = 0;
    idleUntil(41);
    stepCounted({PadButton::Shot});
    // The choice was update 42, so its 64th frame is update 105.
    idleUntil(41 + 64);
    EXPECT_TRUE(saved.itemOwned[StoreItem::BlessingPlus] && saved.itemEquipped[StoreItem::BlessingPlus]);
    EXPECT_TRUE(saved.itemOwned[StoreItem::Blessing] && saved.itemEquipped[StoreItem::Blessing]);
    EXPECT_EQ(data.storeBombsUsed, 0);
    // The pause form gives nothing back.
    saved.itemOwned[StoreItem::BlessingPlus] = saved.itemEquipped[StoreItem::BlessingPlus] = 0;
    // Marked as used once more, since the first half of the test cleared the mark.
    data.markStoreBombUsed(StoreItem::BlessingPlus);
    scene.requests.clear();
    make();
    updates = 0;
    step({PadButton::Start});
    // Two frames without input release the start button before the choice.
    idleUntil(2);
    stepCounted({PadButton::Shot});
    // The choice falls on update 3 and is complete on update 66, so by 70 the menu has closed and
    // anything it would give back would be there.
    idleUntil(70);
    EXPECT_FALSE(saved.itemOwned[StoreItem::BlessingPlus]);
    EXPECT_EQ(data.storeBombsUsed, 1);
}

}  // namespace

}  // namespace pause_test
