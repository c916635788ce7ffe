// The spell-card practice: cursor and page moves, the ring of pages, the cell texts and the start of a
// practice.
#include "app/SceneId.h"
#include "app/SpellNameTable.h"
#include "kit/text.h"
#include "menu/MenuFixture.h"
#include "menu/SpellPracticeCellTexts.h"
#include "menu/SpellPracticeCursol.h"
#include "menu/SpellPracticeIcon.h"
#include "menu/SpellPracticeScene.h"

namespace {

class SpellPracticeTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        scene.emplace(&listener, nullptr);
        step(*scene);  // the first frame draws the cells
    }
    void TearDown() override {
        scene.reset();
        MenuTest::TearDown();
    }
    // A move: the buttons held for one frame, then released.
    void move(std::initializer_list<int> down) {
        step(*scene, down);
        step(*scene);
    }
    std::optional<SpellPracticeScene> scene;
};

TEST_F(SpellPracticeTest, CursorAndPageMovesFollowTheTable) {
    using B = std::initializer_list<int>;
    const B right{PadButton::Right}, left{PadButton::Left}, down{PadButton::Down}, up{PadButton::Up};
    const B next{PadButton::Slow, PadButton::Right}, previous{PadButton::Slow, PadButton::Left};
    struct Case {
        B buttons;
        int page, cursor;
    } cases[] =
        {
            {right, 0, 2},     {right, 0, 0},      // past Hard back to Easy of the row
            {left, 0, 2},      {left, 0, 1},       // from Easy to Hard of the same row: never negative
            {up, 0, 16},       {down, 0, 1},       // row 0 up wraps to the last of six rows and back
            {up, 0, 16},       {next, 1, 16},      // the row exists on the next page
            {previous, 0, 16}, {previous, 6, 13},  // five rows: the same column of the last row
            {previous, 5, 13}, {right, 5, 12},     // two columns: Normal to Easy
            {left, 5, 13},     {down, 5, 16},     {right, 5, 15}, {left, 5, 16},
            {up, 5, 13},       {next, 6, 13},     {up, 6, 10},    {next, 0, 10},
            {right, 0, 11},    {previous, 6, 10},  // Hard on a two-column page becomes Normal
        };
    int turns = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(turns++));
        sounds();
        move(c.buttons);
        EXPECT_EQ(scene->getPage(), c.page);
        EXPECT_EQ(scene->getCursor(), c.cursor);
        EXPECT_EQ(sounds(), std::set<int>{SeId::UpDown});
        EXPECT_EQ(scene->getCellIndex(), 3 * SpellPracticeScene::rowsBefore(c.page) + c.cursor);
        const SpellPracticeCursol& frame = scene->getCursorFrame();
        EXPECT_EQ(frame.targetX, 500 + 202 * (c.cursor % 3));
        EXPECT_EQ(frame.targetY, 188 + 27 * (c.cursor / 3));
    }
}

TEST_F(SpellPracticeTest, SevenPageTurnsComeBackToTheFirstPageAlongTheRing) {
    const auto& items = scene->getItems();
    auto& first = static_cast<SpellPracticeIcon&>(*items[0]);       // page 0, row 0, Easy
    auto& extra = static_cast<SpellPracticeIcon&>(*items[3 * 71]);  // page 5, row 0, Easy
    EXPECT_EQ(first.x, 500);
    EXPECT_EQ(extra.x, 500 + 1280 * 5);
    for (int turn = 0; turn < 7; turn++) {
        move({PadButton::Slow, PadButton::Right});
        for (int i = 0; i < 30; i++) step(*scene);
    }
    EXPECT_EQ(scene->getPage(), 0);
    EXPECT_EQ(first.x, 500 - 8960);
    EXPECT_EQ(first.targetX, first.x);
    // Drawn one ring further on: at its place again.
    kit::SetDrawRecording(true);
    first.draw();
    ASSERT_EQ(kit::DrawRecords().size(), 1u);
    EXPECT_EQ(kit::DrawRecords()[0].x, 500);
    kit::ClearDrawRecords();
    extra.draw();
    EXPECT_TRUE(kit::DrawRecords().empty());  // page 5 lies off screen
    kit::SetDrawRecording(false);
    // Seven more turns carry the pictures past the ring's edge: they are moved back by a ring.
    for (int turn = 0; turn < 7; turn++) {
        move({PadButton::Slow, PadButton::Right});
        for (int i = 0; i < 30; i++) step(*scene);
    }
    EXPECT_EQ(first.x, 500 - 8960);
    EXPECT_EQ(first.targetX, 500 - 8960);
}

TEST_F(SpellPracticeTest, HoldingDownRepeatsFromThe20thFrameEveryFourth) {
    std::vector<int> moves;
    for (int held = 1; held <= 32; held++) {
        int before = scene->getCursor();
        step(*scene, {PadButton::Down});
        if (scene->getCursor() != before) moves.push_back(held);
    }
    EXPECT_EQ(moves, (std::vector<int>{1, 20, 24, 28, 32}));
}

TEST_F(SpellPracticeTest, OnlyAnAttackMetOnTheColumnsLevelStartsAPractice) {
    const char* title = spellNameTable[1][2];
    SavedBarrageData& stats = SavedBarrageData::getInstance();
    stats.initDefaults();
    stats.set(title, Tried, 0, 4);  // met on Easy only
    move({PadButton::Slow, PadButton::Right});
    move({PadButton::Down});
    move({PadButton::Down});
    ASSERT_EQ(scene->getCursor(), 7);  // row 2, Normal
    sounds();
    move({PadButton::Shot});
    EXPECT_EQ(sounds(), std::set<int>{SeId::Error});
    EXPECT_TRUE(messages().empty());
    EXPECT_FALSE(scene->getScreen().decided);
    // While Slow is held Shot is not read.
    move({PadButton::Left});
    sounds();
    move({PadButton::Slow, PadButton::Shot});
    EXPECT_FALSE(scene->getScreen().decided);
    EXPECT_EQ(sounds(), std::set<int>{});

    BGM::getInstance().playMenu();
    step(*scene, {PadButton::Shot});
    EXPECT_EQ(sounds(), std::set<int>{SeId::SelectDetail});
    EXPECT_TRUE(scene->getScreen().decided);
    EXPECT_EQ(1 + idleUntilRequest(*scene), 64);
    ASSERT_EQ(listener.requests.size(), 1u);
    const MenuRequest& r = listener.requests[0];
    EXPECT_EQ(r.id, SceneId::Game);
    EXPECT_TRUE(r.keepStack);
    EXPECT_EQ(r.game.stage, 1);
    EXPECT_EQ(r.game.level, 0);
    EXPECT_EQ(r.game.singleStage, 1);
    EXPECT_EQ(r.game.spellId, 2);
    EXPECT_TRUE(GameData::getInstance().spellPractice);
    EXPECT_EQ(IsSoundPlaying(BGM::getInstance().handle), 0);
    // The page and cursor stay for the return.
    EXPECT_EQ(scene->getPage(), 1);
    EXPECT_EQ(scene->getCursor(), 6);

    listener.requests.clear();
    step(*scene);
    EXPECT_EQ(IsSoundPlaying(BGM::getInstance().handle), 1);
    step(*scene, {PadButton::Bomb});
    EXPECT_EQ(1 + idleUntilRequest(*scene), 32);
    ASSERT_EQ(listener.requests.size(), 1u);
    EXPECT_EQ(listener.requests[0].id, SceneId::Back);
    EXPECT_FALSE(GameData::getInstance().spellPractice);
}

TEST_F(SpellPracticeTest, CellsShowCapturesOverTriesAndTheNameOnceMet) {
    const char* title = spellNameTable[0][1];
    SavedBarrageData& stats = SavedBarrageData::getInstance();
    stats.initDefaults();
    stats.set(title, Cleared, 2, 3);
    stats.set(title, Tried, 2, 12);
    kit::SetDrawRecording(true);
    scene->rewriteItemGraph();
    const int easyCell = 3 * 1 + 0, hardCell = 3 * 1 + 2;
    const int nameCell = SpellPracticeScene::HISTORY_CELLS + 1;
    auto textsOf = [&](int cell) { return spellPracticeCellTexts(*scene, cell); };
    using Texts = CellTexts;
    EXPECT_EQ(textsOf(hardCell), (Texts{{25, "     3"}, {80, "/"}, {95, "12    "}}));
    EXPECT_EQ(textsOf(easyCell), (Texts{{25, "     0"}, {80, "/"}, {95, "0     "}}));
    std::string padded = title;
    padded.resize(std::max<size_t>(padded.size(), 20), ' ');
    EXPECT_EQ(textsOf(nameCell), (Texts{{0, padded}}));
    std::string unknown = "？？？";
    unknown.resize(20, ' ');
    EXPECT_EQ(textsOf(SpellPracticeScene::HISTORY_CELLS), (Texts{{0, unknown}}));
    // Absent from the statistics: -1 for both counts.
    stats.counts.clear();
    kit::ClearDrawRecords();
    scene->rewriteItemGraph();
    EXPECT_EQ(textsOf(easyCell), (Texts{{25, "    -1"}, {80, "/"}, {95, "-1    "}}));
    // The cell's box is drawn in its level's colour, three quarters strong, alpha written as given.
    std::vector<kit::DrawRecord> boxes;
    for (const kit::DrawRecord& r : kit::DrawRecords())
        if (std::string(r.op) == "DrawRectShape") boxes.push_back(r);
    ASSERT_EQ(boxes.size(), 3u * 86 - 5 - 25);  // no Hard cells on the last two pages
    EXPECT_EQ(boxes[0].blendMode, 17);
    EXPECT_EQ(boxes[0].blendStrength, 192);
    EXPECT_EQ(SpellPracticeScene::levelColor(0), PackColor(64, 255, 64));
    EXPECT_EQ(SpellPracticeScene::levelColor(1), PackColor(64, 64, 255));
    EXPECT_EQ(SpellPracticeScene::levelColor(2), PackColor(255, 255, 64));
    kit::SetDrawRecording(false);
}

TEST_F(SpellPracticeTest, TheCursorFrameShrinksFromTheScreenOntoTheFirstCell) {
    kit::SetDrawRecording(true);
    SpellPracticeScene fresh(&listener, nullptr);
    // Every cell starts cleared to full transparency, also those never drawn into.
    int cleared = 0;
    for (const kit::DrawRecord& r : kit::DrawRecords())
        if (std::string(r.op) == "FillImageColor") cleared++;
    EXPECT_EQ(cleared, 344);
    kit::SetDrawRecording(false);
    const SpellPracticeCursol& frame = fresh.getCursorFrame();
    EXPECT_EQ(frame.x, 0);
    EXPECT_EQ(frame.width, 1280);
    for (int i = 0; i < 120; i++) step(fresh);
    EXPECT_EQ(frame.x, 702);
    EXPECT_EQ(frame.y, 188);
    EXPECT_EQ(frame.width, 200);
    EXPECT_EQ(frame.height, 25);
    EXPECT_EQ(fresh.getItems().size(), 258u + 86u + 1u);
}

}  // namespace
