// The road from the story entry to play: part select, help pages, difficulty selects, continue choice;
// and the chapter practice select.
#include <cstring>

#include "app/ChapterData.h"
#include "app/SceneId.h"
#include "app/SelectedData.h"
#include "menu/ChapterSelectScene.h"
#include "menu/LevelSelectScene.h"
#include "menu/LevelSelectSceneEX.h"
#include "menu/MenuFixture.h"
#include "menu/PracticeSelectScene.h"
#include "menu/ShoIntroScene.h"
#include "menu/ShoSelectScene.h"

namespace {

// A checkpoint of the main story on a level, resuming at chapter index 2.
void saveCheckpoint(int level, int chapter = 2) {
    // The record goes to the file of part 0 and this level, the one the tests look up as
    // ChapterData::fileName(0, level). One checkpoint therefore exists per level, and saving again
    // on the same level replaces it.
    ChapterData record;
    record.chapter = chapter;
    record.level = level;
    record.save();
}

// Holds the last chosen level as four bytes, lowest first: {2, 0, 0, 0} reads as 2 and four 0xFF
// bytes as -1.
const char* const LEVEL_FILE = "SavedData/level.dat";

class StorySelectTest : public MenuTest {
  protected:
    // A difficulty select of `stage`, its cursor moved to `level`, decided; the frames to its request.
    template <class S>
    int decideLevel(S& scene, int level) {
        scene.initialize();
        // Bounded, so that a cursor that cannot reach the level fails here rather than hangs.
        for (int i = 0; i < 3 && scene.getCursor() != level; i++) press(scene, PadButton::Down);
        EXPECT_EQ(scene.getCursor(), level);
        // sounds() hands over what was played since its last call and forgets it. Calling it here
        // drops the cursor sounds, so that the next call holds the decision's sound alone.
        sounds();
        step(scene, {PadButton::Shot});
        decisionSounds = sounds();
        // The step with Shot is itself the first frame, hence the 1. An expected 64 means the
        // press plus 63 idle frames.
        return 1 + idleUntilRequest(scene, 100);
    }
    // Kept apart because the frames idled after the decision could add sounds of their own.
    std::set<int> decisionSounds;
};

TEST_F(StorySelectTest, DifficultyOfPartOneLeadsToTheContinueChoiceOnlyWithAWorkingCheckpoint) {
    struct Case {
        int level;
        const char* checkpoint;  // "none", "saved" or "damaged"
    } cases[] = {{0, "none"},  {1, "none"},  {2, "none"},    {0, "saved"},
                 {1, "saved"}, {2, "saved"}, {1, "damaged"}, {2, "damaged"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.checkpoint);
        // All cases share one fixture, so the checkpoints and the stored level of the case before
        // must go. Without a stored level the cursor starts on 1, and level 0 is reached by
        // wrapping past 2.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        SavedData::getInstance().reset();
        listener.requests.clear();
        bool working = std::strcmp(c.checkpoint, "saved") == 0;
        if (working) saveCheckpoint(c.level);
        if (std::strcmp(c.checkpoint, "damaged") == 0) {
            // A full-size file of zeros with an impossible level: the file is there and its length
            // is right, so it has to be turned down for its content.
            std::vector<uint8_t> bytes(ChapterData::FILE_SIZE, 0);
            bytes[ChapterData::Offset::level] = 7;  // no such level
            writeBytes(ChapterData::fileName(0, c.level), bytes);
        }
        // A checkpoint of another level is never touched.
        int other = (c.level + 1) % 3;
        // Levels 0, 1 and 2 get 1, 2 and 0 as the other. In the "none" cases this also shows that
        // a checkpoint on a different level does not bring up the continue choice.
        saveCheckpoint(other);

        GameScenePrm prm;
        prm.stage = 0;
        LevelSelectScene scene(&listener, &prm);
        EXPECT_EQ(decideLevel(scene, c.level), 64);
        // Select sounds when another menu follows, SelectDetail when the choice leads on towards
        // play.
        EXPECT_EQ(decisionSounds, std::set<int>{working ? SeId::Select : SeId::SelectDetail});
        ASSERT_EQ(listener.requests.size(), 1u);
        const MenuRequest& r = listener.requests[0];
        EXPECT_EQ(r.id, working ? SceneId::ChapterSelect : SceneId::Op);
        // The difficulty select stays on the stack under the continue choice, which can ask for
        // SceneId::Back. On the way to Op there is nothing to return to.
        EXPECT_EQ(r.keepStack, working);
        EXPECT_EQ(r.prmKind, "game");
        EXPECT_EQ(r.game.stage, 0);
        EXPECT_EQ(r.game.level, c.level);
        EXPECT_EQ(SelectedData::load(), c.level);
        // A damaged checkpoint has to be gone by now: the decision removes the file it could not
        // use, while a working one stays for the continue choice to load.
        EXPECT_EQ(fileExists(ChapterData::fileName(0, c.level)), working);
        EXPECT_TRUE(fileExists(ChapterData::fileName(0, other)));
        // Counters are indexed by 3 * level + part, so part one uses 0, 3 and 6. The run is
        // counted here even when the continue choice is still to come.
        for (int i = 0; i < 7; i++)
            EXPECT_EQ(SavedData::getInstance().storyRunCount[i], i == 3 * c.level ? 1 : 0);
    }
}

// Each case writes the raw level file and builds both kinds of difficulty select on it. A stored
// level that a select does not offer falls back to 1.
TEST_F(StorySelectTest, DifficultySelectsStartOnTheLevelChosenLastOrNormal) {
    struct Case {
        std::vector<uint8_t> file;  // empty: no file
        int part1, later;
    } cases[] = {
        {{}, 1, 1},
        {{0, 0, 0, 0}, 0, 0},
        {{2, 0, 0, 0}, 2, 1},              // Hard is not offered in the later parts
        {{7, 0, 0, 0}, 1, 1},              // a damaged file
        {{0xFF, 0xFF, 0xFF, 0xFF}, 1, 1},  // -1 stored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part1);
        std::filesystem::remove(pathOf(LEVEL_FILE));
        if (!c.file.empty()) writeBytes(LEVEL_FILE, c.file);
        // The level given here is 0, yet the case without a file expects the cursor on 1: the
        // start position comes from the file, not from the parameter.
        GameScenePrm prm(0, 0);
        LevelSelectScene part1(&listener, &prm);
        part1.initialize();
        EXPECT_EQ(part1.getCursor(), c.part1);
        EXPECT_TRUE(part1.getItems()[c.part1]->selected);
        prm.stage = 5;
        LevelSelectSceneEX later(&listener, &prm);
        later.initialize();
        EXPECT_EQ(later.getCursor(), c.later);
        EXPECT_EQ(later.getItems().size(), 2u);
    }
}

TEST_F(StorySelectTest, LaterPartsRefuseNormalUntilThePartBeforeWasClearedOnIt) {
    struct Case {
        int stage;
        const char* message;
        // Indices into chapterCleared[level][chapter]. The two flags differ in level as well as in
        // chapter: stage 5 looks at level 2, chapter 4, and stage 6 at level 1, chapter 5.
        int flagLevel, flagChapter;  // the cleared flag that opens Normal
        int request;
        // The storyRunCount index at level 1: 3 * 1 + 1 = 4 for stage 5 and 3 * 1 + 2 = 5 for
        // stage 6.
        int counter;
    } cases[] = {
        {5, LevelSelectSceneEX::PART2_NORMAL_LOCKED, 2, 4, SceneId::ExOp, 4},
        {6, LevelSelectSceneEX::PART3_NORMAL_LOCKED, 1, 5, SceneId::PhOp, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        SavedData::getInstance().reset();
        Toast::getInstance().resetForTest();
        listener.requests.clear();
        // A part one checkpoint on the very level decided below. The later parts must neither
        // offer to continue from it nor delete it.
        saveCheckpoint(1, 0);
        GameScenePrm prm(c.stage, 0);
        LevelSelectSceneEX scene(&listener, &prm);
        scene.initialize();
        ASSERT_EQ(scene.getCursor(), 1);
        sounds();
        step(scene, {PadButton::Shot});
        EXPECT_EQ(sounds(), std::set<int>{SeId::Error});
        EXPECT_EQ(messages(), std::vector<std::string>{c.message});
        EXPECT_FALSE(scene.getScreen().decided);
        // A frame without buttons releases Shot. A button still held is not a new press, and the
        // next step would do nothing.
        step(scene);

        // Set while the scene is already running, so the lock has to be checked at the press and
        // not once when the scene is built.
        SavedData::getInstance().chapterCleared[c.flagLevel][c.flagChapter] = 1;
        step(scene, {PadButton::Shot});
        EXPECT_EQ(sounds(), std::set<int>{SeId::SelectDetail});
        // The shared GameData gets the level at the decision, well before the request goes out.
        EXPECT_EQ(GameData::getInstance().level, 1);
        EXPECT_EQ(1 + idleUntilRequest(scene), 64);
        ASSERT_EQ(listener.requests.size(), 1u);
        EXPECT_EQ(listener.requests[0].id, c.request);
        EXPECT_FALSE(listener.requests[0].keepStack);
        EXPECT_EQ(listener.requests[0].game.stage, c.stage);
        EXPECT_EQ(listener.requests[0].game.level, 1);
        EXPECT_EQ(SelectedData::load(), 1);
        EXPECT_EQ(SavedData::getInstance().storyRunCount[c.counter], 1);
    }
    // Part 1's checkpoint is not the later parts' own: it stays.
    EXPECT_TRUE(fileExists(ChapterData::fileName(0, 1)));
}

TEST_F(StorySelectTest, PartSelectRefusesLaterPartsUntilTheirProgressFlags) {
    struct Case {
        int cursor;
        int stage;
        int request;
        const char* message;
        // The flag that opens the part itself, which need not be the one that opens its Normal:
        // stage 6 opens with level 0, chapter 5, but its Normal needs level 1, chapter 5.
        int flagLevel, flagChapter;
    } cases[] = {
        {0, 0, SceneId::LevelSelect, nullptr, 0, 0},
        {1, 5, SceneId::LevelSelectEX, ShoSelectScene::PART2_LOCKED, 2, 4},
        {2, 6, SceneId::LevelSelectEX, ShoSelectScene::PART3_LOCKED, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cursor);
        SavedData::getInstance().reset();
        Toast::getInstance().resetForTest();
        listener.requests.clear();
        ShoSelectScene scene(&listener, nullptr);
        for (int i = 0; i < c.cursor; i++) press(scene, PadButton::Down);
        sounds();
        // A null message marks the part that is open from the start, which skips the refusals.
        if (c.message) {
            step(scene, {PadButton::Shot});
            EXPECT_EQ(sounds(), std::set<int>{SeId::Error});
            EXPECT_EQ(messages(), std::vector<std::string>{c.message});
            step(scene);
            // The flag on another chapter or level opens nothing.
            SavedData::getInstance().chapterCleared[c.flagLevel][c.flagChapter - 1] = 1;
            step(scene, {PadButton::Shot});
            EXPECT_EQ(sounds(), std::set<int>{SeId::Error});
            step(scene);
            SavedData::getInstance().chapterCleared[c.flagLevel][c.flagChapter] = 1;
        }
        step(scene, {PadButton::Shot});
        EXPECT_EQ(sounds(), std::set<int>{SeId::Select});
        EXPECT_EQ(1 + idleUntilRequest(scene), 32);
        ASSERT_EQ(listener.requests.size(), 1u);
        EXPECT_EQ(listener.requests[0].id, c.request);
        EXPECT_TRUE(listener.requests[0].keepStack);
        // Both later parts go to the same difficulty select, and the stage tells it which one was
        // chosen.
        EXPECT_EQ(listener.requests[0].game.stage, c.stage);
        // Rebuilt to fade in again on return, the cursor where it was.
        EXPECT_EQ(scene.getScreen().frameCounter, 0);
        EXPECT_EQ(scene.getCursor(), c.cursor);
    }
}

TEST_F(StorySelectTest, WithTheDebugModeEveryPartIsOpen) {
    DebugMode::getInstance().enabled = true;
    ShoSelectScene scene(&listener, nullptr);
    // Up from the first entry wraps to the help entry, and a second Up reaches the last part. No
    // cleared flag is set, so the debug mode alone opens it.
    press(scene, PadButton::Up);
    press(scene, PadButton::Up);
    EXPECT_EQ(scene.getCursor(), 2);
    step(scene, {PadButton::Shot});
    EXPECT_TRUE(scene.getScreen().decided);
    EXPECT_TRUE(messages().empty());
}

TEST_F(StorySelectTest, HelpOpensAtOnceAndBombBacksOutAfter16Frames) {
    ShoSelectScene scene(&listener, nullptr);
    press(scene, PadButton::Up);
    EXPECT_EQ(scene.getCursor(), ShoSelectScene::HELP_ENTRY);
    sounds();
    step(scene, {PadButton::Shot});
    // The request is there after the step with the press, without the 32 frames the part entries
    // take.
    ASSERT_EQ(listener.requests.size(), 1u);
    EXPECT_EQ(listener.requests[0].id, SceneId::ShoIntro);
    EXPECT_TRUE(listener.requests[0].keepStack);
    EXPECT_EQ(sounds(), std::set<int>{SeId::Select});
    step(scene);

    listener.requests.clear();
    step(scene, {PadButton::Bomb});
    EXPECT_EQ(sounds(), std::set<int>{SeId::Cancel});
    EXPECT_EQ(1 + idleUntilRequest(scene), 16);
    ASSERT_EQ(listener.requests.size(), 1u);
    EXPECT_EQ(listener.requests[0].id, SceneId::Back);
}

TEST_F(StorySelectTest, HelpPagesTurnOnShotAndCloseSilentlyOnBomb) {
    ShoIntroScene help(&listener, nullptr);
    help.initialize();
    for (int i = 0; i < 60; i++) step(help);
    press(help, PadButton::Shot);
    EXPECT_EQ(help.getPage(), 1);
    EXPECT_EQ(sounds(), std::set<int>{SeId::Page});
    // There are two pages, so Shot on page 1 closes the help instead of turning further.
    step(help, {PadButton::Shot});
    EXPECT_EQ(1 + idleUntilRequest(help), 60);
    ASSERT_EQ(listener.requests.size(), 1u);
    EXPECT_EQ(listener.requests[0].id, SceneId::Back);

    listener.requests.clear();
    ShoIntroScene other(&listener, nullptr);
    other.initialize();
    for (int i = 0; i < 60; i++) step(other);
    step(other, {PadButton::Bomb});
    EXPECT_EQ(other.getPage(), 0);
    idleUntilRequest(other);
    EXPECT_EQ(listener.requests.size(), 1u);
    // The last call to sounds() was after the page turn, so this covers the first help's closing
    // by Shot as well as everything the second one did.
    EXPECT_EQ(sounds(), std::set<int>{});
}

class ContinueChoiceTest : public StorySelectTest {
  protected:
    // The choice with the continue or start-over entry chosen: the request after the fade-out.
    MenuRequest choose(bool continueIt) {
        listener.requests.clear();
        GameScenePrm prm(0, 1);
        ChapterSelectScene scene(&listener, &prm);
        scene.initialize();
        for (int i = 0; i < 20; i++) step(scene);
        if (!continueIt) press(scene, PadButton::Down);
        EXPECT_EQ(scene.isContinueChosen(), continueIt);
        sounds();
        step(scene, {PadButton::Shot});
        EXPECT_EQ(sounds(), std::set<int>{SeId::SelectDetail});
        // Looked up right after the press, before the fade-out runs, to tell a removal at the
        // decision from one at the request.
        startOverRemoved = !fileExists(ChapterData::fileName(0, 1));
        EXPECT_EQ(1 + idleUntilRequest(scene), 20);
        EXPECT_EQ(listener.requests.size(), 1u);
        // ASSERT cannot be used in a function that returns a value, and EXPECT lets the test run
        // on, so an empty list must not be indexed.
        return listener.requests.empty() ? MenuRequest{} : listener.requests[0];
    }
    bool startOverRemoved = false;
};

TEST_F(ContinueChoiceTest, ContinuingPlaysTheCheckpointsChapterAndStartingOverRemovesIt) {
    // The checkpoint's chapter becomes the stage to play: the choice is opened with stage 0, and
    // continuing asks for 3.
    saveCheckpoint(1, 3);
    MenuRequest r = choose(true);
    EXPECT_FALSE(startOverRemoved);
    EXPECT_EQ(r.id, SceneId::Game);
    EXPECT_FALSE(r.keepStack);
    EXPECT_EQ(r.game.stage, 3);
    EXPECT_EQ(r.game.level, 1);

    r = choose(false);
    EXPECT_TRUE(startOverRemoved);  // at the moment of the decision
    EXPECT_EQ(r.id, SceneId::Op);
    EXPECT_FALSE(r.keepStack);
    EXPECT_EQ(r.game.stage, 0);
    EXPECT_EQ(r.game.level, 1);

    // A checkpoint that no longer loads counts as none.
    std::vector<uint8_t> bytes(ChapterData::FILE_SIZE, 0);
    // The level matches the file name this time, and the boss phase alone is out of range.
    // Continue can still be chosen, but it leads to Op as starting over does.
    bytes[ChapterData::Offset::bossPhase] = 99;
    bytes[ChapterData::Offset::level] = 1;
    writeBytes(ChapterData::fileName(0, 1), bytes);
    r = choose(true);
    EXPECT_EQ(r.id, SceneId::Op);
}

TEST_F(ContinueChoiceTest, BombGoesBackAtOnceAndKeepsTheCheckpoint) {
    saveCheckpoint(1);
    GameScenePrm prm(0, 1);
    ChapterSelectScene scene(&listener, &prm);
    scene.initialize();
    for (int i = 0; i < 20; i++) step(scene);
    // The cursor rests on starting over, so that Bomb is shown to leave without carrying out the
    // entry under it.
    press(scene, PadButton::Down);
    sounds();
    EXPECT_FALSE(step(scene, {PadButton::Bomb}));
    EXPECT_EQ(sounds(), std::set<int>{SeId::Cancel});
    ASSERT_EQ(listener.requests.size(), 1u);
    EXPECT_EQ(listener.requests[0].id, SceneId::Back);
    EXPECT_TRUE(fileExists(ChapterData::fileName(0, 1)));
}

TEST_F(StorySelectTest, ChapterPracticeOpensAChapterOnceThePreviousWasClearedOnThatLevel) {
    PracticeSelectScene scene(&listener, nullptr);
    EXPECT_EQ(scene.getChapter(), 0);
    EXPECT_EQ(scene.getLevel(), 1);
    // Icons at 400, 640 and 880 (centres), chapters 131 pixels apart.
    const auto& items = scene.getItems();
    // Five chapters come first, as items 0 to 4, then the three levels as items 5 to 7. The
    // positions below are top left corners, 60 and 50 pixels off the centres: 400 - 60 = 340.
    ASSERT_EQ(items.size(), 8u);
    EXPECT_EQ(items[5]->x, 400 - 60);
    EXPECT_EQ(items[7]->x, 880 - 60);
    EXPECT_EQ(items[4]->y, 217 + 131 * 4 - 50);
    press(scene, PadButton::Left);
    press(scene, PadButton::Left);
    EXPECT_EQ(scene.getLevel(), 2);  // Easy wraps to Hard
    press(scene, PadButton::Down);
    EXPECT_EQ(scene.getChapter(), 1);
    sounds();
    step(scene, {PadButton::Shot});
    EXPECT_EQ(sounds(), std::set<int>{SeId::Error});
    EXPECT_EQ(messages(), std::vector<std::string>{PracticeSelectScene::LOCKED});
    step(scene);
    SavedData::getInstance().chapterCleared[1][0] = 1;  // cleared on Normal: not enough for Hard
    step(scene, {PadButton::Shot});
    EXPECT_EQ(sounds(), std::set<int>{SeId::Error});
    step(scene);
    SavedData::getInstance().chapterCleared[2][0] = 1;
    // Music has to be playing beforehand, or the check that the decision stops it would prove
    // nothing.
    BGM::getInstance().playMenu();
    ASSERT_EQ(IsSoundPlaying(BGM::getInstance().handle), 1);
    step(scene, {PadButton::Shot});
    EXPECT_EQ(sounds(), std::set<int>{SeId::SelectDetail});
    EXPECT_EQ(IsSoundPlaying(BGM::getInstance().handle), 0);  // stopped at the decision
    EXPECT_EQ(1 + idleUntilRequest(scene), 64);
    ASSERT_EQ(listener.requests.size(), 1u);
    const MenuRequest& r = listener.requests[0];
    EXPECT_EQ(r.id, SceneId::Game);
    EXPECT_TRUE(r.keepStack);
    // The chapter index is passed as the stage, and singleStage marks the run as a single chapter.
    EXPECT_EQ(r.game.stage, 1);
    EXPECT_EQ(r.game.level, 2);
    EXPECT_EQ(r.game.singleStage, 1);
    EXPECT_EQ(r.game.spellId, -1);
    EXPECT_EQ(SavedData::getInstance().practiceRunCount[1], 1);
    // Cleared with the request, so that the first step after the return starts the music again.
    EXPECT_FALSE(scene.isMusicStarted());
    // Back from play: the music starts again and the entries slide in with the last choice.
    EXPECT_GT(scene.getScreen().frameCounter, 32);
    EXPECT_TRUE(items[1]->selected);
    // Level 2 is item 5 + 2 = 7.
    EXPECT_TRUE(items[7]->selected);
    EXPECT_FALSE(items[0]->selected);
    step(scene);
    EXPECT_EQ(IsSoundPlaying(BGM::getInstance().handle), 1);
}

TEST_F(StorySelectTest, ChapterPracticeTakesTheFirstChapterOnEveryLevelAndEveryChapterInDebugMode) {
    for (int level = 0; level < 3; level++) {
        listener.requests.clear();
        PracticeSelectScene scene(&listener, nullptr);
        step(scene);
        for (int i = 0; i < 3 && scene.getLevel() != level; i++) press(scene, PadButton::Right);
        ASSERT_EQ(scene.getLevel(), level);
        // The cursor is still on chapter 0, which has no chapter before it and so needs no cleared
        // flag on any level.
        step(scene, {PadButton::Shot});
        EXPECT_TRUE(scene.getScreen().decided);
    }
    DebugMode::getInstance().enabled = true;
    PracticeSelectScene scene(&listener, nullptr);
    // Up from chapter 0 wraps to the last one, 4, which would be locked here without the debug
    // mode.
    press(scene, PadButton::Up);
    EXPECT_EQ(scene.getChapter(), 4);
    step(scene, {PadButton::Shot});
    EXPECT_TRUE(scene.getScreen().decided);
}

}  // namespace
