/*
 * Checks the binary save file, a fixed block of 4568 bytes: marker, fields at fixed offsets and a
 * digest text near the end. SavedData holds the block, while the money of the run lives in
 * GameData: a save copies it from there and a load puts it back. Tests therefore set the money on
 * GameData before saving, and reset the block before loading so that values must come from the
 * file. Loads and saves that end the process, or are killed midway, run in a child so that the
 * parent can look at the exit status and the file left behind.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <random>

#include "SaveFolderFixture.h"
#include "app/DebugMode.h"
#include "app/FatalError.h"
#include "app/GameData.h"
#include "app/SaveFile.h"
#include "app/SavedData.h"

namespace {
const char FILE_NAME[] = "SavedData/SavedData.dat";

// The caller's generator is taken by reference, so each round goes on from the last and gets new
// values. Numbers span the full 32-bit range, negatives included, and flags are 0 or 1.
void fillRandom(SavedData& d, std::mt19937& rng) {
    auto flag = [&] { return uint8_t(rng() & 1); };
    auto i32 = [&] { return int32_t(rng()); };
    for (auto& row : d.chapterCleared)
        for (auto& v : row) v = flag();
    for (auto& v : d.chapterReached) v = flag();
    for (auto& v : d.musicUnlocked) v = flag();
    d.playFrames = i32();
    for (auto& row : d.highScore)
        for (auto& v : row) v = i32();
    d.money = i32();
    GameData::getInstance().setMoney(d.money);  // the run's money is what a save stores
    for (auto& v : d.itemOwned) v = flag();
    for (auto& v : d.itemEquipped) v = flag();
    for (auto& v : d.storyRunCount) v = i32();
    for (auto& v : d.practiceRunCount) v = i32();
}

class SavedDataTest : public SaveFolderTest {
  protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        // These objects are shared by all tests in the process. Debug mode has to be off because
        // it makes the unlock queries answer true whatever the flags say.
        SavedData::getInstance().reset();
        GameData::getInstance().setMoney(0);
        DebugMode::getInstance().enabled = false;
    }
    void TearDown() override {
        SavedData::getInstance().reset();
        // A hook left set would go on running in the saves of later tests.
        SaveFile::beforeChunk = nullptr;
        SaveFolderTest::TearDown();
    }
    // A valid file of the current block, returned as bytes.
    std::vector<uint8_t> savedBytes() {
        SavedData::getInstance().save();
        return readBytes(FILE_NAME);
    }
};
}  // namespace

TEST_F(SavedDataTest, FirstStartWritesAWholeFileThatLoadsAgain) {
    SavedData& d = SavedData::getInstance();
    // A missing file is the one failed load here that returns false instead of ending the program.
    EXPECT_FALSE(d.load());  // no file: nothing changes
    EXPECT_EQ(d.money, 0);
    EXPECT_EQ(d.playFrames, 0);
    std::vector<uint8_t> bytes = savedBytes();
    ASSERT_EQ(bytes.size(), 4568u);
    // Eight bytes are compared because the zero after the seven letters belongs to the marker.
    EXPECT_EQ(std::memcmp(bytes.data(), "Talvesk\0", 8), 0);
    EXPECT_TRUE(d.load());
    EXPECT_TRUE(d.isDigestValid());
}

TEST_F(SavedDataTest, RandomBlocksRoundTripByteForByte) {
    std::mt19937 rng(1234);
    SavedData& d = SavedData::getInstance();
    for (int round = 0; round < 20; round++) {
        fillRandom(d, rng);
        uint8_t before[SavedData::FILE_SIZE];
        d.save();
        // The block is taken after the save because it is the save that fills in the digest;
        // toBytes only writes out what is held.
        d.toBytes(before);
        d.reset();
        ASSERT_TRUE(d.load());
        uint8_t after[SavedData::FILE_SIZE];
        d.toBytes(after);
        ASSERT_EQ(std::memcmp(before, after, sizeof before), 0) << "round " << round;
        EXPECT_EQ(readBytes(FILE_NAME), std::vector<uint8_t>(before, before + sizeof before));
    }
}

// Pins the layout that existing files depend on: moving or resizing a field would make them read
// wrongly. The indexes are mostly the last of their row or array, so a wrong row length shows. For
// example, chapterCleared[2][6] lies at 12 + 2 * 7 + 6 = 32, right before chapterReached at 33,
// and highScore[1][5] lies at 96 + 4 * 12 = 144.
TEST_F(SavedDataTest, FieldsLieAtTheirOffsets) {
    SavedData& d = SavedData::getInstance();
    d.chapterCleared[2][6] = 1;
    d.chapterReached[6] = 1;
    d.musicUnlocked[16] = 1;
    d.playFrames = 0x01020304;
    d.highScore[1][5] = 0x11223344;
    // As a 32-bit number -2 is FE FF FF FF, four non-zero bytes, as the count at the end needs.
    d.money = -2;
    d.itemOwned[StoreItem::Pot] = 1;
    d.itemEquipped[StoreItem::Ring] = 1;
    d.storyRunCount[6] = 0x0A0B0C0D;
    d.practiceRunCount[4] = 7;
    uint8_t b[SavedData::FILE_SIZE];
    d.toBytes(b);
    EXPECT_EQ(b[12 + 2 * 7 + 6], 1);
    EXPECT_EQ(b[33 + 6], 1);
    EXPECT_EQ(b[40 + 16], 1);
    EXPECT_EQ(getI32(b + 92), 0x01020304);
    EXPECT_EQ(b[92], 0x04);  // little-endian
    EXPECT_EQ(getI32(b + 96 + 4 * (1 * 7 + 5)), 0x11223344);
    EXPECT_EQ(getI32(b + 180), -2);
    EXPECT_EQ(b[184 + 13], 1);
    EXPECT_EQ(b[284 + 1], 1);
    EXPECT_EQ(getI32(b + 484 + 24), 0x0A0B0C0D);
    EXPECT_EQ(getI32(b + 512 + 16), 7);
    // The total of 29 shows that nothing else was written, including a digest, since no save has
    // taken place.
    int nonZero = 0;
    for (uint8_t v : b) nonZero += v != 0;
    // marker 7, three flags, playFrames 4, high score 4, money 4, two items, run counts 4 + 1
    EXPECT_EQ(nonZero, 7 + 3 + 4 + 4 + 4 + 2 + 4 + 1);
}

TEST_F(SavedDataTest, BytesOutsideTheDigestChangeWithoutComplaint) {
    GameData::getInstance().setMoney(500);
    std::vector<uint8_t> bytes = savedBytes();
    // These 32 bytes lie just before the digest text. They become 152 to 183, so none of them
    // stays zero.
    for (int i = 4504; i < 4536; i++) bytes[size_t(i)] = uint8_t(i);
    writeBytes(FILE_NAME, bytes);
    ASSERT_TRUE(SavedData::getInstance().load());
    EXPECT_EQ(SavedData::getInstance().money, 500);
}

TEST_F(SavedDataTest, MoneyPassesBetweenTheFileAndTheRun) {
    SavedData& d = SavedData::getInstance();
    GameData::getInstance().setMoney(4321);
    d.save();
    EXPECT_EQ(d.money, 4321);
    // With both copies of the money cleared, 4321 can only come back through the file.
    GameData::getInstance().setMoney(0);
    d.reset();
    ASSERT_TRUE(d.load());
    EXPECT_EQ(GameData::getInstance().getMoney(), 4321);
}

// The report also leaves the error text file in the save folder: the message, then where.
TEST_F(SavedDataTest, TamperedFileLeavesTheErrorTextFile) {
    std::vector<uint8_t> bytes = savedBytes();
    // Byte 200 is itemOwned[16], as that array starts at 184. It is zero after a reset, so this
    // sets an item flag the digest does not know of.
    bytes[200] = 1;
    writeBytes("SavedData/SavedData.dat", bytes);
    // Cutting off the save root leaves the relative name that pathOf and readBytes expect.
    std::string errorFile = fatalErrorFilePath().substr(getSaveFolderPath().size());
    // A report left from earlier must not pass for the one this load writes.
    std::filesystem::remove(pathOf(errorFile));
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::freopen("/dev/null", "w", stderr);
        SavedData::getInstance().load();
        // Reached only if the load returns, and then status 0 fails the check for 99. _exit leaves
        // at once, without running the parent's exit handlers a second time.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 99);
    std::vector<uint8_t> text = readBytes(errorFile);
    std::string expected = std::string("!!不正発見!! データの改竄が検出されました\nSavedData::load(48) ver");
    // Only the start is compared, because the text goes on after "ver".
    EXPECT_EQ(std::string(text.begin(), text.end()).substr(0, expected.size()), expected);
    std::filesystem::remove(pathOf(errorFile));
}

TEST_F(SavedDataTest, LongerFileLoads) {
    std::vector<uint8_t> bytes = savedBytes();
    // The 432 extra bytes follow the block and are ignored.
    bytes.resize(5000, 0xEE);
    writeBytes(FILE_NAME, bytes);
    EXPECT_TRUE(SavedData::getInstance().load());
}

TEST_F(SavedDataTest, DamagedFilesStopTheProgram) {
    GameData::getInstance().setMoney(1000);
    const std::vector<uint8_t> good = savedBytes();
    // The cases follow the order of the checks in load: a whole 8-byte marker, its content, a
    // whole block, then the digest. A file of 7 bytes fails the first, while 100 bytes pass the
    // marker and fail on length.
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* message;
        const char* where;
    } cases[] = {
        {"money raised by a byte edit",
         [&] {
             auto b = good;
             // Byte 181 is the second byte of the money. 1000 is E8 03, and flipping the lowest
             // bit gives E8 02, which is 744.
             b[181] ^= 0x01;
             return b;
         }(),
         "!!不正発見!! データの改竄が検出されました", "SavedData::load(48)"},
        {"a reserved byte inside the digest",
         [&] {
             auto b = good;
             // None of the fields tested above lies here, yet the digest covers the byte.
             b[4000] = 1;
             return b;
         }(),
         "!!不正発見!! データの改竄が検出されました", "SavedData::load(48)"},
        {"a changed digest text",
         [&] {
             auto b = good;
             // Picks a character that differs from the present one, whichever that is.
             b[4540] = b[4540] == 'K' ? 'q' : 'K';
             return b;
         }(),
         "!!不正発見!! データの改竄が検出されました", "SavedData::load(48)"},
        {"7 bytes", std::vector<uint8_t>(good.begin(), good.begin() + 7),
         "SavedData.datのマーカーを読み取ることができませんでした", "SavedData::load(35)"},
        {"a bad marker",
         [&] {
             auto b = good;
             b[0] = 't';
             return b;
         }(),
         "SavedData.datのマーカーが正しくありません", "SavedData::load(38)"},
        {"no zero after the marker",
         [&] {
             auto b = good;
             b[7] = 'X';
             return b;
         }(),
         "SavedData.datのマーカーが正しくありません", "SavedData::load(38)"},
        {"100 bytes with a good marker", std::vector<uint8_t>(good.begin(), good.begin() + 100),
         "SavedData.datが正しく読み取れませんでした", "SavedData::load(43)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(FILE_NAME, c.bytes);
        EXPECT_EXIT(SavedData::getInstance().load(), ::testing::ExitedWithCode(99),
                    fatalReport(c.message, c.where));
    }
    writeBytes(FILE_NAME, good);
}

TEST_F(SavedDataTest, UnwritableFileStopsTheProgram) {
    // Here the write cannot even begin, which save reports from another place than a write that
    // begins but cannot be completed.
    blockWrites(FILE_NAME);
    EXPECT_EXIT(SavedData::getInstance().save(), ::testing::ExitedWithCode(99),
                fatalReport("SavedData.datのファイル出力ができませんでした", "SavedData::save(63)"));
}

TEST_F(SavedDataTest, AWriteThatCannotFinishStopsTheProgram) {
    // A non-empty folder where the file goes: the finished copy cannot take its place.
    std::filesystem::create_directories(pathOf(FILE_NAME) / "x");
    EXPECT_EXIT(SavedData::getInstance().save(), ::testing::ExitedWithCode(99),
                fatalReport("SavedData.datのファイル出力が不完全のまま終わりました", "SavedData::save(68)"));
}

TEST_F(SavedDataTest, ASaveMakesAMissingFolderAgain) {
    std::filesystem::remove_all(folder);
    GameData::getInstance().setMoney(77);
    SavedData::getInstance().save();
    SavedData::getInstance().reset();
    ASSERT_TRUE(SavedData::getInstance().load());
    EXPECT_EQ(SavedData::getInstance().money, 77);
}

// A save killed halfway leaves the old file whole; the next save writes the new one whole.
TEST_F(SavedDataTest, InterruptedSaveLeavesTheOldFileWhole) {
    SavedData& d = SavedData::getInstance();
    GameData::getInstance().setMoney(111);
    const std::vector<uint8_t> old = savedBytes();
    GameData::getInstance().setMoney(222);
    d.playFrames = 99;
    // The child is killed before the first chunk, or once at least 1024 or 3072 of the 4568 bytes
    // are written.
    for (size_t cut : {size_t(0), size_t(1024), size_t(3072)}) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // A lambda without captures cannot read the local cut, but it can read a static. Hook
            // and static are set in the child alone, so the parent's later save runs through.
            static size_t killAt;
            killAt = cut;
            SaveFile::beforeChunk = [](size_t written, size_t) {
                // SIGKILL cannot be caught, so the child gets no chance to tidy up, much as in a
                // sudden loss of the process.
                if (written >= killAt) raise(SIGKILL);
            };
            d.save();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // If the hook never fired, the child would leave through _exit(0) and fail here.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "cut at " << cut;
        EXPECT_EQ(readBytes(FILE_NAME), old) << "cut at " << cut;
    }
    d.reset();
    ASSERT_TRUE(d.load());
    EXPECT_EQ(d.money, 111);
    // The load has just put 111 back into GameData, so the new amount must be set again before the
    // save.
    GameData::getInstance().setMoney(222);
    d.save();  // a leftover temporary file does not stand in the way
    d.reset();
    ASSERT_TRUE(d.load());
    EXPECT_EQ(d.money, 222);
    EXPECT_EQ(readBytes(FILE_NAME).size(), 4568u);
}

TEST_F(SavedDataTest, UnlockQueriesReadTheirFlags) {
    SavedData& d = SavedData::getInstance();
    EXPECT_FALSE(isStoryCleared(1));
    EXPECT_FALSE(isExCleared(1));
    EXPECT_TRUE(isChapterUnlocked(0, 0));
    EXPECT_FALSE(isChapterUnlocked(0, 1));
    // The first index is the level and the second the chapter. Chapter 4 decides isStoryCleared,
    // chapter 5 decides isExCleared, and clearing a chapter unlocks the next on the same level:
    // [2][0] opens chapter 1 on level 2 but not on level 1.
    d.chapterCleared[1][4] = 1;
    d.chapterCleared[0][5] = 1;
    d.chapterCleared[2][0] = 1;
    d.chapterReached[3] = 1;
    d.unlockMusic(12);
    d.unlockMusic(99);  // ignored
    EXPECT_TRUE(isStoryCleared(1));
    EXPECT_FALSE(isStoryCleared(0));
    EXPECT_TRUE(isExCleared(0));
    EXPECT_TRUE(isChapterUnlocked(2, 1));
    EXPECT_FALSE(isChapterUnlocked(1, 1));
    EXPECT_TRUE(isChapterReached(3));
    EXPECT_FALSE(isChapterReached(4));
    EXPECT_TRUE(isChapterClearedOnAnyLevel(0));
    EXPECT_TRUE(isChapterClearedOnAnyLevel(5));
    EXPECT_FALSE(isChapterClearedOnAnyLevel(1));
    EXPECT_TRUE(isMusicUnlocked(12));
    EXPECT_FALSE(isMusicUnlocked(16));
    // Track 16 is the last one. Indexes outside the range, such as 17 here and -1 and 7 below,
    // answer false.
    EXPECT_FALSE(isMusicUnlocked(17));
    EXPECT_FALSE(isStoryCleared(-1));
    EXPECT_FALSE(isChapterReached(7));

    // The same kinds of query now answer true although their flags are still unset.
    DebugMode::getInstance().enabled = true;
    EXPECT_TRUE(isStoryCleared(0));
    EXPECT_TRUE(isExCleared(2));
    EXPECT_TRUE(isChapterUnlocked(1, 6));
    EXPECT_TRUE(isChapterReached(6));
    EXPECT_TRUE(isChapterClearedOnAnyLevel(6));
    EXPECT_TRUE(isMusicUnlocked(16));
    DebugMode::getInstance().enabled = false;
}
