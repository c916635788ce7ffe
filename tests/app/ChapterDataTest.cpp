/*
 * Checks how chapter checkpoints and the chosen level are kept on disk, inside the save folder the
 * fixture provides. Records are made by play's rules or by hand, saved or written as raw bytes,
 * then read back through ChapterData and compared, or expected to be refused. Two pieces of global
 * state steer the results: the Replayer's state, which sends saves and loads to the replay file,
 * and the clock source, which stamps a loaded record. Both outlive a test, so TearDown() resets
 * the first and the test that sets the second clears it.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <memory>
#include <random>

#include "SaveFolderFixture.h"
#include "app/BossTables.h"
#include "app/ChapterData.h"
#include "app/Replayer.h"
#include "app/SaveFile.h"
#include "app/SelectedData.h"
#include "kit/system.h"
#include "kit/timer.h"

namespace {
class ChapterDataTest : public SaveFolderTest {
  protected:
    void TearDown() override {
        // The Replayer is one object for the whole process, so its state is reset here even when a
        // failed ASSERT left the test early; otherwise the next test would save to the replay
        // file.
        Replayer::getInstance().state = ReplayState::Idle;
        SaveFolderTest::TearDown();
    }
    // A record as play makes it: a boss record at one of its chapter's encounter frames with a phase of
    // that encounter, or a game-scene record of phase 0 up to the frame after the last encounter.
    static ChapterData randomRecord(std::mt19937& rng, int chapter, int level) {
        int categories[9];
        // The mask clears the sign bit, as a negative score would make the record damaged.
        for (int& c : categories) c = int(rng() & 0x7FFFFFFF);
        bool atBoss = rng() & 1;
        int e = int(rng() % 3);
        // For a game-scene record the modulus of last frame + 2 gives 0 to last frame + 1.
        int frame = atBoss ? bossAppearFrames[chapter][e] : int(rng() % (bossAppearFrames[chapter][2] + 2));
        // The record's phase counts from the encounter's first phase: an encounter with phases 2
        // and 3 of the chapter gives 0 or 1.
        int phases = encounterEndPhase(chapter, e) - encounterFirstPhase(chapter, e);
        int phase = atBoss ? int(rng() % phases) : 0;
        // The order in which these arguments draw from rng is unspecified in C++, so one seed may
        // give different records under different compilers; the tests compare a record only with
        // its own saved copy.
        return ChapterData(chapter, level, atBoss, int(rng() % 501), int(rng() % 1000),
                           int(rng() & 0x7FFFFFFF), int(rng() % 100000), int(rng() % 100000), frame,
                           categories, phase);
    }
    static std::vector<uint8_t> bytesOf(const ChapterData& r) {
        std::vector<uint8_t> b(ChapterData::FILE_SIZE);
        r.toBytes(b.data());
        return b;
    }
};
}  // namespace

// Chapters 0 to 4 share one file per level, numbered 1, while chapters 5 and 6 have their own,
// numbered 6 and 7; a chapter or level out of range has no name.
TEST_F(ChapterDataTest, FileNamesFollowChapterGroupAndLevel) {
    EXPECT_STREQ(ChapterData::fileName(0, 0), "SavedData/ChapterEasy1.dat");
    EXPECT_STREQ(ChapterData::fileName(4, 1), "SavedData/ChapterNormal1.dat");
    EXPECT_STREQ(ChapterData::fileName(5, 2), "SavedData/ChapterLunatic6.dat");
    EXPECT_STREQ(ChapterData::fileName(6, 0), "SavedData/ChapterEasy7.dat");
    EXPECT_EQ(ChapterData::fileName(7, 0), nullptr);
    EXPECT_EQ(ChapterData::fileName(0, 3), nullptr);
    EXPECT_EQ(ChapterData::fileName(-1, 0), nullptr);
}

TEST_F(ChapterDataTest, RandomRecordsRoundTripThroughEveryFile) {
    std::mt19937 rng(5);
    for (int chapter = 0; chapter < 7; chapter++) {
        for (int level = 0; level < 3; level++) {
            ChapterData made = randomRecord(rng, chapter, level);
            made.save();
            std::vector<uint8_t> onDisk = readBytes(ChapterData::fileName(chapter, level));
            ASSERT_EQ(onDisk.size(), 84u);
            EXPECT_EQ(onDisk, bytesOf(made));
            EXPECT_TRUE(ChapterData::exists(chapter, level));
            std::unique_ptr<ChapterData> loaded(ChapterData::load(chapter, level));
            ASSERT_TRUE(loaded);
            loaded->clock = made.clock;  // replaced by the moment of loading
            EXPECT_EQ(bytesOf(*loaded), bytesOf(made));
        }
    }
    // The 21 saves leave 9 files, three per level, because chapters 0 to 4 overwrite each other; a
    // stray file in the folder would raise the count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 9);
    ChapterData::remove(3, 1);  // the main-story file of Normal
    EXPECT_FALSE(ChapterData::exists(0, 1));
    EXPECT_TRUE(ChapterData::exists(0, 0));
}

TEST_F(ChapterDataTest, FieldsLieAtTheirOffsets) {
    // The nine categories start at byte 28, four bytes each, so the last lies at 28 + 8 * 4 = 60.
    const int categories[9] = {1, 2, 3, 4, 5, 6, 7, 8, 0x55667788};
    ChapterData r(4, 2, true, 400, 9, 123456, 77, 88, 5000, categories, 16);
    r.clock = 0x01020304;
    r.pausedMs = 321;
    std::vector<uint8_t> b = bytesOf(r);
    EXPECT_EQ(b[0], 1);
    EXPECT_EQ(b[1] | b[2] | b[3], 0);
    EXPECT_EQ(getI32(&b[4]), 400);
    EXPECT_EQ(getI32(&b[8]), 9);
    EXPECT_EQ(getI32(&b[12]), 123456);
    EXPECT_EQ(getI32(&b[16]), 77);
    EXPECT_EQ(getI32(&b[20]), 88);
    EXPECT_EQ(getI32(&b[24]), 5000);
    EXPECT_EQ(getI32(&b[28]), 1);
    EXPECT_EQ(getI32(&b[60]), 0x55667788);
    // The lowest byte of 0x01020304 comes first, which fixes the byte order as well as the place.
    EXPECT_EQ(b[64], 0x04);
    EXPECT_EQ(getI32(&b[68]), 321);
    EXPECT_EQ(getI32(&b[72]), 16);
    EXPECT_EQ(getI32(&b[76]), 4);
    EXPECT_EQ(getI32(&b[80]), 2);
}

// Every rule a record must pass, one damaged copy of a sound record each: each counts as missing, with a
// debug line naming its file, and the file stays where it was.
TEST_F(ChapterDataTest, DamagedRecordsCountAsMissingAndStayInPlace) {
    const int categories[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Chapter 2, Normal: the boss's 2nd phase of its 2nd encounter (phases 2 and 3 of the chapter).
    const ChapterData sound(2, 1, true, 300, 6, 123456, 40, 50, bossAppearFrames[2][1], categories, 1);
    const std::vector<uint8_t> good = bytesOf(sound);
    // Each copy differs from the sound record in one field, so a refusal can be traced to that
    // field.
    auto with = [&](int offset, int32_t value) {
        std::vector<uint8_t> b = good;
        putI32(&b[size_t(offset)], value);
        return b;
    };
    auto cut = [&](size_t size) { return std::vector<uint8_t>(good.begin(), good.begin() + long(size)); };
    std::vector<uint8_t> longer = good;
    longer.push_back(0);
    std::vector<uint8_t> flag2 = good, unused = good;
    flag2[0] = 2;
    unused[2] = 0x40;
    using O = ChapterData::Offset;
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"cut to 10 bytes", cut(10)},
        {"cut to 83 bytes", cut(83)},
        {"85 bytes", longer},
        {"flag byte 2", flag2},
        {"unused byte set", unused},
        {"chapter of another file", with(O::chapter, 5)},
        {"level of another file", with(O::level, 0)},
        {"chapter 7", with(O::chapter, 7)},
        {"negative power", with(O::power, -1)},
        {"power 501", with(O::power, 501)},
        {"negative bombs", with(O::bombs, -3)},
        {"negative score", with(O::score, -1)},
        {"negative point items", with(O::pointItems, -1)},
        {"negative graze", with(O::graze, -1)},
        {"negative category score", with(O::categoryScore + 4 * 3, -1)},
        {"negative frame", with(O::frame, -1)},
        {"frame past the chapter", with(O::frame, bossAppearFrames[2][2] + 2)},
        {"huge frame", with(O::frame, 0x7FFFFFFF)},
        {"phase past the encounter", with(O::bossPhase, 2)},
        {"negative phase", with(O::bossPhase, -1)},
        {"game-scene record with a phase",
         [&] {
             // Phase 1 is valid while the flag says boss; clearing the flag makes the same phase
             // wrong.
             std::vector<uint8_t> b = with(O::bossPhase, 1);
             b[0] = 0;
             return b;
         }()},
    };
    // The undamaged record has to load first, or the refusals below would prove nothing about the
    // damage.
    writeBytes("SavedData/ChapterNormal1.dat", good);
    ASSERT_TRUE(ChapterData::exists(2, 1));
    std::unique_ptr<ChapterData> back(ChapterData::load(2, 1));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->bossPhase, 1);
    for (const auto& c : cases) {
        writeBytes("SavedData/ChapterNormal1.dat", c.bytes);
        // Clearing first keeps an earlier case's line from passing for this one's.
        ClearDebugText();
        EXPECT_FALSE(ChapterData::exists(2, 1)) << c.what;
        EXPECT_EQ(ChapterData::load(2, 1), nullptr) << c.what;
        EXPECT_EQ(ChapterData::loadToResume(2, 1), nullptr) << c.what;
        // The lines of all three calls are joined, so one of them naming the file is enough.
        std::string said;
        for (const std::string& line : kit::DebugTextLines()) said += line;
        EXPECT_THAT(said, ::testing::HasSubstr("SavedData/ChapterNormal1.dat")) << c.what;
        EXPECT_EQ(readBytes("SavedData/ChapterNormal1.dat"), c.bytes) << c.what;
    }
    // The extreme values a sound record may hold still load.
    for (auto [offset, value] : {std::pair{int(O::power), 500},
                                 {int(O::power), 0},
                                 {int(O::bombs), 0x7FFFFFFF},
                                 {int(O::bossPhase), 0}}) {
        writeBytes("SavedData/ChapterNormal1.dat", with(offset, value));
        EXPECT_TRUE(ChapterData::exists(2, 1)) << offset << " " << value;
    }
}

// The story's file of a level serves all five main chapters; a chapter resumes only from its own record.
TEST_F(ChapterDataTest, AChapterResumesOnlyFromItsOwnRecord) {
    const int categories[9] = {};
    ChapterData(3, 0, false, 100, 3, 0, 0, 0, 20, categories, 0).save();
    std::unique_ptr<ChapterData> story(ChapterData::load(0, 0));  // what the difficulty choice reads
    ASSERT_TRUE(story);
    EXPECT_EQ(story->chapter, 3);
    // load() accepts whichever main chapter the shared file holds; loadToResume() also wants the
    // chapter asked for, so 0 is refused and 3 accepted.
    EXPECT_EQ(ChapterData::loadToResume(0, 0), nullptr);
    std::unique_ptr<ChapterData> own(ChapterData::loadToResume(3, 0));
    ASSERT_TRUE(own);
    EXPECT_EQ(own->frame, 20);
}

TEST_F(ChapterDataTest, OutOfRangeRecordsCountAsMissing) {
    const int categories[9] = {};
    const struct {
        const char* what;
        int chapter, level, phase, frame;
    } cases[] = {
        {"chapter 7", 7, 0, 0, 0}, {"chapter -1", -1, 0, 0, 0},          {"level 3", 0, 3, 0, 0},
        {"level -5", 0, -5, 0, 0}, {"phase 6 of chapter 0", 0, 0, 6, 0}, {"phase -1", 1, 0, -1, 0},
        {"frame -1", 0, 0, 0, -1},
    };
    for (const auto& c : cases) {
        ChapterData r(0, 0, true, 0, 0, 0, 0, 0, c.frame, categories, c.phase);
        r.chapter = c.chapter;
        r.level = c.level;
        // The bytes go straight to the file, since fileName() gives no path for chapter 7 and
        // save() could not place them.
        writeBytes("SavedData/ChapterEasy1.dat", bytesOf(r));
        EXPECT_FALSE(ChapterData::exists(0, 0)) << c.what;
        EXPECT_EQ(ChapterData::load(0, 0), nullptr) << c.what;
        r.save();  // names no file
        EXPECT_FALSE(fileExists("SavedData/ChapterEasy7.dat")) << c.what;
    }
    ChapterData::remove(0, 0);  // a damaged file is still removed
    EXPECT_FALSE(fileExists("SavedData/ChapterEasy1.dat"));
    EXPECT_EQ(ChapterData::load(9, 0), nullptr);
    EXPECT_FALSE(ChapterData::exists(0, 9));
}

// Loading stamps the record with the clock of that moment and no paused time, so the time the program was
// not running earns no money; a retry from memory does the same in the scene.
TEST_F(ChapterDataTest, LoadingStampsTheClockOfThatMoment) {
    int now = 5000;
    // The lambda reads now by reference, so assigning to now moves the clock; it must be unhooked
    // before now goes out of scope.
    kit::SetClockSource([&now] { return now; });
    const int categories[9] = {};
    ChapterData made(1, 2, false, 100, 3, 0, 0, 0, 40, categories, 0);
    EXPECT_EQ(made.clock, 5000);
    made.pausedMs = 777;
    made.save();
    // Byte 64 holds the clock; the file keeps the old 5000, so the new stamp below comes from
    // loading.
    EXPECT_EQ(getI32(&readBytes("SavedData/ChapterLunatic1.dat")[64]), 5000);
    now = 987654;
    std::unique_ptr<ChapterData> loaded(ChapterData::load(1, 2));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->clock, 987654);
    EXPECT_EQ(loaded->pausedMs, 0);
    Replayer::getInstance().state = ReplayState::Playing;
    made.save();
    now = 1234567;
    std::unique_ptr<ChapterData> replayed(ChapterData::load(1, 2));
    ASSERT_TRUE(replayed);
    EXPECT_EQ(replayed->clock, 1234567);
    EXPECT_EQ(replayed->pausedMs, 0);
    kit::SetClockSource(nullptr);
}

TEST_F(ChapterDataTest, WhileAReplayPlaysOnlyTheReplayFileIsTouched) {
    std::mt19937 rng(9);
    ChapterData players = randomRecord(rng, 2, 1);
    players.save();
    const std::vector<uint8_t> before = readBytes("SavedData/ChapterNormal1.dat");

    Replayer::getInstance().state = ReplayState::Playing;
    // Same chapter and level as the player's record, so a save that missed the replay file would
    // overwrite it and show in the bytes.
    ChapterData during = randomRecord(rng, 2, 1);
    during.save();
    EXPECT_TRUE(ChapterData::existsReplay());
    std::unique_ptr<ChapterData> loaded(ChapterData::load(2, 1));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->score, during.score);
    ChapterData::remove(2, 1);
    EXPECT_FALSE(ChapterData::existsReplay());
    EXPECT_EQ(readBytes("SavedData/ChapterNormal1.dat"), before);

    Replayer::getInstance().state = ReplayState::Idle;
    during.saveReplay();
    ChapterData::removeReplay();
    EXPECT_FALSE(fileExists(ChapterData::REPLAY_FILE_NAME));
    EXPECT_EQ(readBytes("SavedData/ChapterNormal1.dat"), before);
}

TEST_F(ChapterDataTest, UnwritableCheckpointsStopTheProgram) {
    const int categories[9] = {};
    ChapterData r(1, 1, false, 0, 0, 0, 0, 0, 0, categories, 0);
    blockWrites(ChapterData::fileName(1, 1));
    blockWrites(ChapterData::REPLAY_FILE_NAME);
    blockWrites("SavedData/level.dat");
    // EXPECT_EXIT runs the save in a child process, so the exit with code 99 does not end the test
    // run. The name and number are part of the expected report, so a changed report needs the same
    // change here.
    EXPECT_EXIT(r.save(), ::testing::ExitedWithCode(99),
                fatalReport("チャプターデータが書き込めませんでした", "ChapterData::save(55)"));
    EXPECT_EXIT(r.saveReplay(), ::testing::ExitedWithCode(99),
                fatalReport("チャプターデータが書き込めませんでした", "ChapterData::saveReplay(113)"));
    EXPECT_EXIT(SelectedData::save(1), ::testing::ExitedWithCode(99),
                fatalReport("チャプターデータが書き込めませんでした", "SelectedData::save(24)"));
}

TEST_F(ChapterDataTest, SelectedLevelFile) {
    // -1 stands for no level, whether the file is missing or holds a value outside 0 to 2.
    EXPECT_EQ(SelectedData::load(), -1);
    for (int level = 0; level < 3; level++) {
        SelectedData::save(level);
        EXPECT_EQ(readBytes("SavedData/level.dat"), std::vector<uint8_t>({uint8_t(level), 0, 0, 0}));
        EXPECT_EQ(SelectedData::load(), level);
    }
    // Up to four bytes are read, lowest first, and absent ones count as zero: an empty file gives
    // 0, {1, 0} gives 1, and {0, 1} gives 256, which is refused. A fifth byte is ignored.
    const struct {
        std::vector<uint8_t> bytes;
        int level;
    } cases[] = {
        {{}, 0},
        {{2}, 2},
        {{1, 0}, 1},
        {{3, 0, 0, 0}, -1},
        {{0xFF, 0xFF, 0xFF, 0xFF}, -1},
        {{0, 1}, -1},
        {{1, 0, 0, 0, 9}, 1},
    };
    for (const auto& c : cases) {
        writeBytes("SavedData/level.dat", c.bytes);
        EXPECT_EQ(SelectedData::load(), c.level) << c.bytes.size() << " bytes";
    }
}
