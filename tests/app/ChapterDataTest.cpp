#include <gmock/gmock.h>

#include <cstring>
#include <memory>
#include <random>

#include "ChapterData.h"
#include "Replayer.h"
#include "SaveFile.h"
#include "SaveFolderFixture.h"
#include "SelectedData.h"

namespace {
class ChapterDataTest : public SaveFolderTest {
  protected:
    void TearDown() override {
        Replayer::getInstance().state = ReplayState::Idle;
        SaveFolderTest::TearDown();
    }
    static ChapterData randomRecord(std::mt19937& rng, int chapter, int level) {
        int categories[9];
        for (int& c : categories) c = int(rng());
        const int phases[7] = {6, 9, 12, 12, 17, 25, 5};
        return ChapterData(chapter, level, rng() & 1, int(rng()), int(rng()), int(rng()), int(rng()),
                           int(rng()), int(rng() % 100000), categories, int(rng() % phases[chapter]));
    }
    static std::vector<uint8_t> bytesOf(const ChapterData& r) {
        std::vector<uint8_t> b(ChapterData::FILE_SIZE);
        r.toBytes(b.data());
        return b;
    }
};
}  // namespace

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
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 9);
    ChapterData::remove(3, 1);  // the main-story file of Normal
    EXPECT_FALSE(ChapterData::exists(0, 1));
    EXPECT_TRUE(ChapterData::exists(0, 0));
}

TEST_F(ChapterDataTest, FieldsLieAtTheirOffsets) {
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
    EXPECT_EQ(b[64], 0x04);
    EXPECT_EQ(getI32(&b[68]), 321);
    EXPECT_EQ(getI32(&b[72]), 16);
    EXPECT_EQ(getI32(&b[76]), 4);
    EXPECT_EQ(getI32(&b[80]), 2);
}

TEST_F(ChapterDataTest, ShortFileLoadsWithTheRestZero) {
    const int categories[9] = {};
    std::vector<uint8_t> b = bytesOf(ChapterData(0, 0, false, 300, 6, 1000, 0, 0, 0, categories, 0));
    b.resize(10);
    writeBytes("SavedData/ChapterEasy1.dat", b);
    std::unique_ptr<ChapterData> r(ChapterData::load(2, 0));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->power, 300);
    EXPECT_EQ(getI32(&b[8]) & 0xFFFF, r->bombs & 0xFFFF);
    EXPECT_EQ(r->score, 0);
    EXPECT_EQ(r->chapter, 0);
    EXPECT_EQ(r->pausedMs, 0);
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

TEST_F(ChapterDataTest, WhileAReplayPlaysOnlyTheReplayFileIsTouched) {
    std::mt19937 rng(9);
    ChapterData players = randomRecord(rng, 2, 1);
    players.save();
    const std::vector<uint8_t> before = readBytes("SavedData/ChapterNormal1.dat");

    Replayer::getInstance().state = ReplayState::Playing;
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
    EXPECT_EXIT(r.save(), ::testing::ExitedWithCode(99),
                fatalReport("チャプターデータが書き込めませんでした", "ChapterData::save(55)"));
    EXPECT_EXIT(r.saveReplay(), ::testing::ExitedWithCode(99),
                fatalReport("チャプターデータが書き込めませんでした", "ChapterData::saveReplay(113)"));
    EXPECT_EXIT(SelectedData::save(1), ::testing::ExitedWithCode(99),
                fatalReport("チャプターデータが書き込めませんでした", "SelectedData::save(24)"));
}

TEST_F(ChapterDataTest, SelectedLevelFile) {
    EXPECT_EQ(SelectedData::load(), -1);
    for (int level = 0; level < 3; level++) {
        SelectedData::save(level);
        EXPECT_EQ(readBytes("SavedData/level.dat"), std::vector<uint8_t>({uint8_t(level), 0, 0, 0}));
        EXPECT_EQ(SelectedData::load(), level);
    }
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
