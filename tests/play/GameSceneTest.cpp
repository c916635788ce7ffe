/*
 * Drives whole frames of a game scene through a fixture and checks what the player, bombs, pause
 * menu, backgrounds, checkpoints and replay show afterwards. Most cases start a chapter, feed pad
 * buttons frame by frame and then read the scene together with shared singletons such as GameData,
 * GameCounter and Replayer. Because those singletons outlive a scene, a test that plays several
 * chapters drops the scene and resets the world between them. The digest tests compare a hash of
 * the play state on each frame, so a single diverging frame fails them. The last two tests run the
 * separate playtest program and read its output or its exit status.
 */
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "../barrage/TestBarrage.h"
#include "../tools/HarnessTimings.h"
#include "GameSceneFixture.h"
#include "app/BossTables.h"
#include "app/SceneId.h"
#include "background/Background.h"
#include "background/ShakeTask.h"
#include "play/Boss.h"
#include "play/BulletEffectMgr.h"
#include "play/CutIn.h"
#include "play/ItemMgr.h"
#include "play/Pause.h"
#include "play/PlayStateHash.h"
#include "play/Player.h"
#include "play/TheLast.h"

namespace {

// Bullets standing on the player: each one reaches it on the next frame.
TestBarrage* addBulletsOnPlayer(GameScene& scene, int count) {
    // The barrage joins the scene's list even when count is 0, so a caller can ask for an empty
    // one and fire bullets of its own through the returned pointer.
    auto* barrage = new TestBarrage(scene.getPlayer(), &scene);
    for (int i = 0; i < count; i++) barrage->fire(scene.getPlayer()->x, scene.getPlayer()->y);
    scene.getBarrages().push_back(barrage);
    return barrage;
}

}  // namespace

TEST_F(GameSceneFixture, MovementStopsAtTheFieldEdges) {
    struct Case {
        std::initializer_list<int> held;
        float x, y;
    };
    // The cases run on without a restart, so each begins in the corner where the one before ended.
    // The longest way is from y 40 to y 920, 880 pixels in 400 frames, so a diagonal move must
    // make at least 2.2 a frame. The slow case only has to cross 770 pixels sideways, about 1.9 a
    // frame.
    const Case cases[] = {{{PadButton::Left, PadButton::Up}, 63, 40},
                          {{PadButton::Right, PadButton::Down}, 833, 920},
                          {{PadButton::Left, PadButton::Down, PadButton::Slow}, 63, 920},
                          {{PadButton::Right, PadButton::Up, PadButton::Shot}, 833, 40}};
    start(0, 1);
    for (const Case& c : cases) {
        steps(400, c.held);
        EXPECT_FLOAT_EQ(scene->getPlayer()->x, c.x);
        EXPECT_FLOAT_EQ(scene->getPlayer()->y, c.y);
    }
}

TEST_F(GameSceneFixture, PlayRunsOnTheGameCounterAndShotsFly) {
    start(0, 1);
    EXPECT_FLOAT_EQ(scene->getPlayer()->x, 448);
    EXPECT_FLOAT_EQ(scene->getPlayer()->y, 768);
    // The counter starts at 0 and gains one with each step, so ten steps leave it at exactly 10.
    steps(10, {PadButton::Shot});
    EXPECT_EQ(GameCounter::getInstance().get(), 10);
    EXPECT_GT(PlayStateHash::countsOf(*scene).shots, 0);
    EXPECT_EQ(Replayer::getInstance().state, ReplayState::Recording);
    EXPECT_EQ(Replayer::getInstance().header.seed, 1234u);  // the clock at the start
}

// Bombs are counted in pieces, three to a whole bomb: 6 falls to 3 with the first press and to 0
// with the second, and the third press finds nothing to spend. The shake is looked for on the
// background shown at the time of the press.
TEST_F(GameSceneFixture, ABombCostsOneWholeBombAndShakesTheShownBackground) {
    start(0, 1);
    GameData& data = GameData::getInstance();
    EXPECT_EQ(data.bombs, 6);  // a run starts with two whole bombs
    step({PadButton::Bomb});
    EXPECT_EQ(data.bombs, 3);
    EXPECT_TRUE(scene->getPlayer()->isBombing());
    EXPECT_TRUE(scene->getPlayer()->invincible);
    const Background* shown = scene->getShownBackground();
    ASSERT_EQ(shown->shakes.size(), 1u);
    EXPECT_EQ(shown->shakes.front()->duration, 180);
    EXPECT_FLOAT_EQ(shown->shakes.front()->amplitudeX, 20);

    steps(100, {PadButton::Bomb});  // held, not pressed again
    EXPECT_EQ(data.bombs, 3);
    // Runs with the button released, which outlasts both the bomb and its shake of 180 frames. The
    // release also matters for the next step: only a fresh press drops a bomb.
    steps(300);
    EXPECT_FALSE(scene->getPlayer()->isBombing());
    EXPECT_TRUE(shown->shakes.empty());
    step({PadButton::Bomb});
    EXPECT_EQ(data.bombs, 0);
    // Long enough for the second bomb to end. Otherwise isBombing could still be true from that
    // bomb and the check below would say nothing about the empty stock.
    steps(320);
    step({PadButton::Bomb});  // nothing left
    EXPECT_FALSE(scene->getPlayer()->isBombing());
    EXPECT_EQ(data.bombs, 0);
}

TEST_F(GameSceneFixture, AHitOpensTheAfterDeathMenuAndFreezesPlay) {
    start(0, 1);
    // Moves the player away from its starting x of 448, so that finding it there again at the end
    // shows that the checkpoint put it back.
    steps(30, {PadButton::Left});
    int frame = GameCounter::getInstance().get();
    uint16_t misses = Replayer::getInstance().header.misses;
    addBulletsOnPlayer(*scene, 3);
    // The frame of the hit still counts, which is why the counter below stands at frame + 1
    // however long the menu stays open.
    step();
    ASSERT_TRUE(scene->getPause()->open);
    EXPECT_TRUE(scene->getPause()->afterDeath);
    // Every bullet that reaches the player in the frame counts a hit of its own.
    EXPECT_EQ(Replayer::getInstance().header.misses, misses + 3);
    float x = scene->getPlayer()->x;
    // Left is held while the menu is open. Neither the counter nor the player's x may change,
    // although the scene goes on being updated.
    steps(20, {PadButton::Left});
    EXPECT_EQ(GameCounter::getInstance().get(), frame + 1);
    EXPECT_FLOAT_EQ(scene->getPlayer()->x, x);

    // The first entry goes back to the chapter's checkpoint; the form takes the shot after 41 frames.
    steps(25);
    step({PadButton::Shot});
    // The menu does not close in the frame of the shot, so the loop waits for it, with a limit of
    // 120 frames that turns a menu which never closes into a failed check instead of an endless
    // test.
    for (int i = 0; i < 120 && scene->getPause()->open; i++) step();
    EXPECT_FALSE(scene->getPause()->open);
    EXPECT_LE(GameCounter::getInstance().get(), 1);  // back to 0; the closing frame may run on
    EXPECT_FLOAT_EQ(scene->getPlayer()->x, 448);
    EXPECT_TRUE(scene->getBarrages().empty());
}

TEST_F(GameSceneFixture, AnInvinciblePlayerIsNotStopped) {
    // Set before the scene starts, so the flag already holds when the bullet arrives. The same
    // bullet without it would open the menu, as in the test of the hit.
    DebugMode::getInstance().invincible = true;
    start(0, 1);
    addBulletsOnPlayer(*scene, 1);
    step();
    EXPECT_FALSE(scene->getPause()->open);
}

TEST_F(GameSceneFixture, PracticeStartsWithTheChaptersPowerAndBombs) {
    struct Case {
        int chapter;
        int power, bombs;
    };
    // For chapters 0 to 4 the rows fit 100 power and three bomb pieces more per chapter: chapter 3
    // gives 300 and 6 + 3 x 3 = 15. Chapters 5 and 6 fall back to the values of chapter 0.
    for (Case c : {Case{0, 0, 6}, Case{3, 300, 15}, Case{4, 400, 18}, Case{5, 0, 6}, Case{6, 0, 6}}) {
        start(c.chapter, 1, true);
        EXPECT_EQ(GameData::getInstance().power, c.power) << c.chapter;
        EXPECT_EQ(GameData::getInstance().bombs, c.bombs) << c.chapter;
        EXPECT_EQ(Replayer::getInstance().header.mode, 1);
        // The scene goes first and the shared state is cleared after it, so the next chapter's
        // values cannot be left over from this one.
        scene.reset();
        resetWorld();
    }
}

TEST_F(GameSceneFixture, ShakeStrengthAndLengthByTypeAndChapter) {
    struct Case {
        int chapter, type;
        float amplitude;
        int frames;
    };
    // Type 1 is short and grows with the chapter, from 28 in chapter 0 to 70 in chapter 3. Type 9
    // has no values of its own and shakes like type 0, with 20 for 180 frames.
    const Case cases[] = {{0, 0, 20, 180}, {0, 1, 28, 60}, {3, 1, 70, 60}, {5, 2, 70, 60}, {1, 9, 20, 180}};
    for (const Case& c : cases) {
        start(c.chapter, 1, true);
        scene->shake(c.type);
        const Background* shown = scene->getShownBackground();
        ASSERT_EQ(shown->shakes.size(), 1u);
        EXPECT_FLOAT_EQ(shown->shakes.back()->amplitudeZ, c.amplitude) << c.chapter << " " << c.type;
        EXPECT_EQ(shown->shakes.back()->duration, c.frames);
        // Only type 2 also sets off the boss death particles, so the count tells it apart from a
        // type 1 shake of the same strength and length.
        EXPECT_EQ(scene->getBossDeathParticles().count, c.type == 2 ? 1 : 0);
        scene.reset();
        resetWorld();
    }
}

TEST_F(GameSceneFixture, SpellCardBackgroundTakesTheShakesAndBringsTheCutIn) {
    start(0, 1);
    // The pointer is kept through the whole test. The stage background must survive while the
    // spell background covers it, since its shakes are read below and the same object has to come
    // back at the end.
    const Background* stage = scene->getShownBackground();
    scene->changeBackground(true, false);
    const Background* spell = scene->getShownBackground();
    EXPECT_NE(spell, stage);
    ASSERT_NE(scene->getCutIn(), nullptr);
    // The shake goes to the background shown at that moment and to no other, so the covered stage
    // background stays still.
    scene->shake(0);
    EXPECT_EQ(spell->shakes.size(), 1u);
    EXPECT_TRUE(stage->shakes.empty());
    // The cut-in is still there after 153 steps and gone with the next one. Checking both sides of
    // the limit catches a change of a single frame in either direction.
    steps(153);
    EXPECT_NE(scene->getCutIn(), nullptr);
    step();
    EXPECT_EQ(scene->getCutIn(), nullptr);  // 153 frames

    // With the second argument true, the change brings TheLast in place of a cut-in. It stays for
    // 206 steps and is gone with the 207th.
    scene->changeBackground(true, true);
    EXPECT_EQ(scene->getCutIn(), nullptr);
    ASSERT_NE(scene->getTheLast(), nullptr);
    steps(206);
    EXPECT_NE(scene->getTheLast(), nullptr);
    step();
    EXPECT_EQ(scene->getTheLast(), nullptr);
    scene->changeBackground(false, false);
    EXPECT_EQ(scene->getShownBackground(), stage);
}

TEST_F(GameSceneFixture, ResumingAStoryChapterRestoresItsCheckpoint) {
    // Nine different values, so a category that is restored into the wrong slot shows: slot 8 must
    // hold 9.
    const int categories[ChapterData::CATEGORY_COUNT] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    ChapterData(1, 2, false, 240, 7, 5000, 33, 44, 1851, categories, 0).save();  // just after encounter 1
    // Stage and level must match the saved record before the scene is made, because the scene is
    // given no chapter of its own and takes both from GameData.
    GameData::getInstance().stage = 1;
    GameData::getInstance().level = 2;
    scene = std::make_unique<GameScene>(&listener, nullptr);  // a story run goes on from GameData
    GameData& data = GameData::getInstance();
    EXPECT_EQ(scene->getStage(), 1);
    EXPECT_EQ(data.power, 240);
    EXPECT_EQ(data.bombs, 7);
    EXPECT_EQ(data.score, 5000);
    EXPECT_EQ(data.pointItems, 33);
    EXPECT_EQ(data.graze, 44);
    EXPECT_EQ(data.categoryScore[8], 9);
    EXPECT_EQ(GameCounter::getInstance().get(), 1851);
    EXPECT_EQ(Replayer::getInstance().state, ReplayState::Resumed);
    // Made right after an encounter: its reward is dropped again (chapter 1: one bomb piece).
    EXPECT_EQ(scene->getItemMgr()->items.size(), 1u);
    // Play goes on from the restored frame: one step turns 1851 into 1852.
    step();
    EXPECT_EQ(GameCounter::getInstance().get(), 1852);
}

// A damaged checkpoint, or one of another chapter, is no checkpoint: the chapter starts from its beginning
// with its enemies and boss, and its opening record replaces the file, so the next retry is sound too.
TEST_F(GameSceneFixture, ADamagedOrForeignCheckpointStartsTheChapterAfresh) {
    // The category scores are all zero, so in each case only the field named by its text can be
    // the reason to refuse the record.
    const int categories[ChapterData::CATEGORY_COUNT] = {};
    const struct {
        const char* what;
        ChapterData record;
    } cases[] = {
        {"negative power", ChapterData(0, 1, false, -100, 6, 0, 0, 0, 40, categories, 0)},
        {"huge frame", ChapterData(0, 1, false, 100, 6, 0, 0, 0, 0x7FFFFFF0, categories, 0)},
        {"record of chapter 3", ChapterData(3, 1, false, 100, 6, 0, 0, 0, 40, categories, 0)},
    };
    for (const auto& c : cases) {
        c.record.save();
        GameData::getInstance().resetForTest();
        // The records carry -100 or 100 power, so a power of 0 after the start shows that nothing
        // of them was taken over.
        GameData::getInstance().power = 0;
        start(0, 1);
        EXPECT_EQ(GameCounter::getInstance().get(), 0) << c.what;
        EXPECT_EQ(GameData::getInstance().power, 0) << c.what;
        EXPECT_NE(Replayer::getInstance().state, ReplayState::Resumed) << c.what;
        // The record is read back from the file, not from the scene, to show that the opening
        // checkpoint was really written. The unique_ptr takes over the loaded object and is empty
        // if there was nothing to load.
        std::unique_ptr<ChapterData> written(ChapterData::loadToResume(0, 1));
        ASSERT_TRUE(written) << c.what;
        EXPECT_EQ(written->chapter, 0) << c.what;
        EXPECT_EQ(written->frame, 0) << c.what;
        // Runs 50 frames past the boss's arrival at 2150. A start at a wrong frame would have
        // skipped that arrival and left the boss inactive.
        steps(2200);  // the chapter's enemies came and its boss appeared at frame 2150
        EXPECT_TRUE(scene->getBoss()->active) << c.what;
        scene.reset();
        resetWorld();
    }
}

// The extra and the further chapter keep their checkpoints in memory only: neither the scene's records
// nor the boss's reach a file, so every start of those chapters is from the beginning.
TEST_F(GameSceneFixture, TheExtraChaptersWriteNoCheckpointFile) {
    for (int chapter : {5, 6}) {
        start(chapter, 1);
        ASSERT_NE(scene->getCheckpoint(), nullptr) << chapter;
        EXPECT_FALSE(ChapterData::exists(chapter, 1)) << chapter;
        // Jumps to the frame before the boss arrives, which saves playing through all the enemies.
        // The two steps that follow carry the counter past the arrival.
        GameCounter::getInstance().set(bossAppearFrames[chapter][0] - 1);
        step();
        step();
        EXPECT_TRUE(scene->getBoss()->active) << chapter;
        // Asks for a checkpoint outright, so the check after it covers a save made in the middle
        // of play as well as the opening one.
        scene->saveCheckpoint();
        EXPECT_FALSE(ChapterData::exists(chapter, 1)) << chapter;
        scene.reset();
        resetWorld();
    }
    // The counterpart to the loop: the same kind of start does write a file in chapter 4, so the
    // absence above comes from the chapter and not from the setup.
    start(4, 1);
    EXPECT_TRUE(ChapterData::exists(4, 1));  // the main story's last chapter writes its file
}

TEST_F(GameSceneFixture, AFreshStoryChapterWritesItsOpeningCheckpoint) {
    start(0, 1);
    ASSERT_NE(scene->getCheckpoint(), nullptr);
    EXPECT_EQ(scene->getCheckpoint()->frame, 0);
    EXPECT_TRUE(ChapterData::exists(0, 1));
    EXPECT_EQ(SavedData::getInstance().chapterReached[0], 1);
    steps(5);
    // The counter stands at 5 here while the record holds 6, so a resumed run begins one frame
    // further on.
    scene->saveCheckpoint();
    EXPECT_EQ(scene->getCheckpoint()->frame, 6);  // the frame after the encounter's end
}

TEST_F(GameSceneFixture, TheFieldIsClearedBeforeTheBossArrives) {
    start(0, 1);
    // Sets the counter to 1949. The step from there leaves the barrage standing and the next one
    // clears it, which pins the clearing to a single frame.
    GameCounter::getInstance().set(2150 - 201);
    // Asks for no bullets on the player and fires one at (100, 100) instead, far enough away not
    // to hit and open the menu before the field is cleared.
    addBulletsOnPlayer(*scene, 0)->fire(100, 100);
    step();
    EXPECT_EQ(scene->getBarrages().size(), 1u);
    step();
    EXPECT_TRUE(scene->getBarrages().empty());
}

TEST_F(GameSceneFixture, BulletEffectsRunTwiceAFrameWithoutABoss) {
    start(0, 1);
    scene->registerBulletEffect(100, 100, 0);
    ASSERT_EQ(scene->getBulletEffects().size(), 1u);
    int frames = 0;
    while (scene->getBulletEffects().size() > 0 && frames < 1000) {
        step();
        frames++;
    }
    // A manager on its own measures the effect's life in updates, so the test needs no fixed
    // number. If it takes 31 updates, the scene must need (31 + 1) / 2 = 16 frames; with 30 it
    // needs 15, the odd update rounding up to a whole frame.
    BulletEffectMgr alone;
    alone.add(100, 100, 0);
    int updates = 0;
    while (alone.size() > 0 && updates < 1000) {
        alone.update();
        updates++;
    }
    EXPECT_EQ(frames, (updates + 1) / 2);
}

TEST_F(GameSceneFixture, TheEndOfAChapterAsksForTheNextScene) {
    struct Case {
        int chapter;
        bool single;
        int sceneId;
        bool keepStack, afterGame;
        int nextChapter;
    };
    // In a story run the stage moves on by one, and the scene asked for depends on the chapter
    // that ended. A single chapter goes back with the stack kept and leaves the stage as it was,
    // here 2.
    const Case cases[] = {{0, false, SceneId::Game, false, false, 1},
                          {4, false, SceneId::Ed, false, true, 5},
                          {5, false, SceneId::ExEd, false, true, 6},
                          {6, false, SceneId::Back, true, false, 7},
                          {2, true, SceneId::Back, true, false, 2}};
    for (const Case& c : cases) {
        start(c.chapter, 1, c.single);
        // Starts the ending directly, without beating the boss. The request must come with the
        // 128th step: 127 steps bring none.
        scene->getGameEnding().started = true;
        steps(127);
        EXPECT_TRUE(listener.requests.empty());
        // Read before the deciding step, because that step is the one that counts the chapter.
        int cleared = Replayer::getInstance().header.chaptersCleared;
        step();
        ASSERT_EQ(listener.requests.size(), 1u) << c.chapter;
        if (c.sceneId == SceneId::Game) {  // a story chapter that leads to the next is counted in the replay
            EXPECT_EQ(Replayer::getInstance().header.chaptersCleared, cleared + 1) << c.chapter;
        }
        EXPECT_EQ(listener.requests[0].sceneId, c.sceneId) << c.chapter;
        EXPECT_EQ(listener.requests[0].keepStack, c.keepStack);
        EXPECT_EQ(listener.requests[0].afterGame, c.afterGame);
        EXPECT_EQ(GameData::getInstance().stage, c.nextChapter);
        // Only a story run marks the chapter as cleared for its level and leaves no checkpoint
        // file behind. Chapters 5 and 6 never had a file, so the second check says something new
        // only for 0 and 4.
        if (!c.single) {
            EXPECT_EQ(SavedData::getInstance().chapterCleared[1][c.chapter], 1);
            EXPECT_FALSE(ChapterData::exists(c.chapter, 1));
        }
        // The listener lives longer than the scene. A request left in it would break the check for
        // an empty list in the next case.
        listener.requests.clear();
        scene.reset();
        resetWorld();
    }
}

TEST_F(GameSceneFixture, SpellPracticeStartsFromPracticeValues) {
    // A leftover score that the practice start has to replace with 0.
    GameData::getInstance().score = 999;
    // The last argument picks the spell and is enough to make this practice, although the flag
    // before it is false. Power and bombs are those of chapter 2 practice: 2 x 100 and 6 + 2 x 3.
    start(2, 1, false, 7);
    EXPECT_EQ(GameData::getInstance().score, 0);
    EXPECT_EQ(GameData::getInstance().power, 200);
    EXPECT_EQ(GameData::getInstance().bombs, 12);
    // Spell practice is single-chapter play too, so it records as such.
    EXPECT_EQ(Replayer::getInstance().header.mode, 1);
    EXPECT_FALSE(ChapterData::exists(2, 1));  // practice writes no checkpoint file
    steps(50);
    EXPECT_TRUE(listener.requests.empty());
}

// Same seed, same pad, same play: two runs side by side give the same digest on every frame.
TEST_F(GameSceneFixture, SameSeedAndPadGiveTheSamePlay) {
    auto run = [this](uint32_t padSeed) {
        std::vector<uint64_t> hashes;
        start(0, 1);
        // The pad has a generator of its own, so drawing buttons does not disturb the game's
        // random numbers. mt19937 gives the same sequence for a seed on every platform.
        std::mt19937 pad(padSeed);
        for (int f = 0; f < 600; f++) {
            int bits = static_cast<int>(pad() & 0x3F);
            Pad::getInstance().update(bits);
            // At frame 100 an empty barrage joins and gets 50 bullets whose angles come from the
            // game's own generator: a draw of 314 becomes 3.14 radians. If the two runs had drawn
            // differently before that, their digests would part here at the latest.
            TestBarrage* barrage = f == 100 ? addBulletsOnPlayer(*scene, 0) : nullptr;
            if (barrage) {
                for (int i = 0; i < 50; i++)
                    barrage->fire(448, 100, i % 17, 1.5f, static_cast<float>(RandomUpTo(628)) / 100);
            }
            scene->update();
            hashes.push_back(PlayStateHash::of(*scene));
        }
        scene.reset();
        resetWorld();
        return hashes;
    };
    std::vector<uint64_t> first = run(7);
    std::vector<uint64_t> second = run(7);
    // Another pad seed has to give other digests. Without this, a hash that ignored the play would
    // pass the comparison above.
    std::vector<uint64_t> other = run(8);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
}

// A recorded run played back from its replay bytes gives the same play, frame by frame.
TEST_F(GameSceneFixture, APlayedBackRecordingRepeatsThePlay) {
    start(0, 1);
    std::mt19937 pad(11);
    std::vector<uint64_t> recorded;
    for (int f = 0; f < 900; f++) {
        Pad::getInstance().update(static_cast<int>(pad() & 0x3F));
        scene->update();
        recorded.push_back(PlayStateHash::of(*scene));
    }
    // The bytes must be taken before the world is reset, since the recording lives in the shared
    // Replayer.
    std::vector<uint8_t> bytes = Replayer::getInstance().recording().encode();
    scene.reset();
    resetWorld();
    SeedRandom(999);  // playback must seed for itself

    // Playback has to be started before the scene, so that the scene finds the Replayer already
    // playing when it begins.
    ASSERT_TRUE(Replayer::getInstance().startReplayFrom(bytes.data(), bytes.size()));
    start(0, 1);
    std::vector<uint64_t> played;
    for (int f = 0; f < 900; f++) {
        Pad::getInstance().update(0);  // the replay's counts replace the pad's
        scene->update();
        played.push_back(PlayStateHash::of(*scene));
    }
    EXPECT_EQ(recorded, played);
    EXPECT_EQ(Replayer::getInstance().state, ReplayState::Playing);
    // The Replayer is shared beyond this test, so playback is ended by hand.
    Replayer::getInstance().stopReplay();
}

namespace {
// Returns what the harness prints and drops its error output and exit status. If the pipe cannot
// be opened the result is empty, and the callers notice that by the text they look for. Lines
// longer than the buffer arrive in pieces and are joined again by the appending.
std::string runHarness(const std::string& args) {
    std::string command = std::string(TALVESK_BUILD_DIR) + "/playtest " + args + " 2>/dev/null";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char line[1024];
    while (std::fgets(line, sizeof line, pipe)) out += line;
    pclose(pipe);
    return out;
}
}  // namespace

TEST(GameSceneHarness, ARandomPlayerRunPrintsTheSameDigestsTwice) {
    if (!std::filesystem::exists(std::string(TALVESK_BUILD_DIR) + "/playtest"))
        FAIL() << "the harness is not built";
    const std::string args =
        "--start game --chapter 0 --level 1 --input random:7 --frames 3000 --hash-every 300 --data " +
        std::string(TALVESK_BUILD_DIR) + "/game";
    std::string first = runHarness(args);
    std::string second = runHarness(args);
    // A digest every 300 of 3000 frames makes ten lines, and one further line brings the count to
    // 11.
    EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 11) << first;
    EXPECT_NE(first.find("{\"frame\":3000,"), std::string::npos) << first;
    // Timings differ from run to run, so they are taken out before the comparison.
    EXPECT_EQ(HarnessOutputWithoutTimings(first), HarnessOutputWithoutTimings(second));
    EXPECT_NE(
        runHarness(
            "--start game --chapter 0 --level 1 --input random:8 --frames 3000 --hash-every 300 --data " +
            std::string(TALVESK_BUILD_DIR) + "/game"),
        first);
}

TEST(GameSceneHarness, AScriptedPadDrivesTheChapter) {
    if (!std::filesystem::exists(std::string(TALVESK_BUILD_DIR) + "/playtest"))
        FAIL() << "the harness is not built";
    // TALVESK_SAVE_ROOT has to be set, because a std::string cannot be made from the null pointer
    // that getenv returns otherwise.
    std::string dir = std::string(std::getenv("TALVESK_SAVE_ROOT")) + "/script";
    std::filesystem::create_directories(dir);
    std::string script = dir + "/pad.txt";
    {
        FILE* f = std::fopen(script.c_str(), "w");
        ASSERT_NE(f, nullptr);
        // Each line names a frame and the buttons held from then on; a frame without buttons
        // releases them. The second bomb comes 399 frames after the first, when that one is long
        // over, so both presses count and 6 - 3 - 3 leaves 0.
        std::fputs("# bomb at once, then move and shoot\n1 bomb\n2\n10 left shot\n400 bomb\n401\n", f);
        std::fclose(f);
    }
    std::string last;
    // Stage files only: no enemy script, so no enemy drops a bomb.
    std::string out = runHarness("--start game --chapter 0 --level 0 --frames 420 --data " TALVESK_FIXTURES
                                 "/background --input " +
                                 script);
    // Takes the text from the last opening brace, which holds the final state. With no output at
    // all substr throws, and that fails the test too.
    last = out.substr(out.rfind('{'));
    EXPECT_NE(last.find("\"scene\":8,"), std::string::npos) << last;
    EXPECT_NE(last.find("\"bombs\":0,"), std::string::npos) << last;  // two presses, two whole bombs

    {
        // Opening with "w" empties the earlier script, so the unknown button is the only entry.
        FILE* f = std::fopen(script.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("5 jump\n", f);
        std::fclose(f);
    }
    std::string command =
        std::string(TALVESK_BUILD_DIR) + "/playtest --frames 5 --input " + script + " 2>/dev/null";
    // std::system returns a wait status, not the exit code. WIFEXITED must hold before WEXITSTATUS
    // means anything, and the shell passes on the harness's own code, 2 for a script it cannot
    // read.
    int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}
