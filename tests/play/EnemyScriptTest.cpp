// The enemy script reader against small fixture files: the format's quirks and every bad input, each
// ending cleanly at the end of the file.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdlib>
#include <string>

#include "app/Helpers.h"
#include "kit/file.h"
#include "kit/random.h"
#include "kit/system.h"
#include "play/EnemyScript.h"

namespace {

class EnemyScriptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        oldRoot = kit::DataRoot();
        kit::SetDataRoot(TALVESK_FIXTURES);
        ClearDebugText();
        SeedRandom(1, 0);
    }
    void TearDown() override {
        kit::SetDataRoot(oldRoot);
        ClearDebugText();
    }
    static std::unique_ptr<EnemyScriptTable> load(const std::string& name) {
        return loadEnemyScriptFile(("enemyscript/" + name).c_str());
    }
    static int debugLinesWith(const std::string& part) {
        int n = 0;
        for (const auto& line : kit::DebugTextLines()) n += line.find(part) != std::string::npos;
        return n;
    }
    std::string oldRoot;
};

}  // namespace

TEST_F(EnemyScriptTest, OneRecordAfterTwoHeadingsWithEveryColumnConverted) {
    auto table = load("one_record.csv");
    ASSERT_TRUE(table);
    ASSERT_EQ(table->size(), 1u);
    const EnemyAppearRecord& r = (*table)[0];
    EXPECT_EQ(r.spawnFrame, 100);
    EXPECT_EQ(r.moveType, 5);
    EXPECT_EQ(r.graphic, 1);
    EXPECT_EQ(r.x, 100);  // 100.9 truncated
    EXPECT_EQ(r.y, -40);  // toward zero
    EXPECT_FLOAT_EQ(r.extra, 2.5f);
    EXPECT_EQ(r.barrageFrame, 20);
    EXPECT_EQ(r.barrageType, 7);
    EXPECT_EQ(r.bulletColor, 3);
    EXPECT_EQ(r.bulletType, 10);
    EXPECT_EQ(r.hp, 120);
    EXPECT_EQ(r.moveWait, 30);
    EXPECT_EQ(r.itemDrop, 8);
    EXPECT_TRUE(kit::DebugTextLines().empty());
}

TEST_F(EnemyScriptTest, SpreadsBecomeFixedOffsetsTwoDrawsPerRecordInFileOrder) {
    SeedRandom(77, 0);
    int expected[4];
    for (int i = 0; i < 2; i++) {
        expected[2 * i] = static_cast<int>(randPlusMinus(30));
        expected[2 * i + 1] = static_cast<int>(randPlusMinus(20));
    }
    float next = randPlusMinus(1);
    SeedRandom(77, 0);
    auto table = load("spread.csv");
    ASSERT_EQ(table->size(), 2u);
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ((*table)[i].xSpread, expected[2 * i]);
        EXPECT_EQ((*table)[i].ySpread, expected[2 * i + 1]);
        EXPECT_LE(std::abs((*table)[i].xSpread), 30);
        EXPECT_LE(std::abs((*table)[i].ySpread), 20);
    }
    EXPECT_EQ(randPlusMinus(1), next);  // nothing else drawn
}

// A spread at the int limit draws an offset of 2^31 once in a million draws (these seeds draw it first):
// the offset saturates, and a huge wait or extra value stays where the movements can add to it.
TEST_F(EnemyScriptTest, NumbersAtTheIntLimitSaturate) {
    SeedRandom(2114088, 0);  // first draw 1000000 of 0..1000000: +1 times the spread
    EXPECT_EQ(RandomUpTo(1000000), 1000000);
    SeedRandom(2114088, 0);
    auto high = load("spread_limit.csv");
    ASSERT_EQ(high->size(), 1u);
    EXPECT_EQ((*high)[0].xSpread, INT32_MAX);
    EXPECT_EQ((*high)[0].moveWait, 1 << 30);

    SeedRandom(2139089, 0);  // first draw 0: -1 times the spread of -2^31
    EXPECT_EQ(RandomUpTo(1000000), 0);
    SeedRandom(2139089, 0);
    auto low = load("spread_limit_low.csv");
    ASSERT_EQ(low->size(), 1u);
    EXPECT_EQ((*low)[0].xSpread, INT32_MAX);
    EXPECT_EQ((*low)[0].moveWait, -(1 << 30));
    EXPECT_EQ((*low)[0].extra, FLT_MAX);
}

TEST_F(EnemyScriptTest, FormatQuirks) {
    // Eight fields, a line feed, seven more: one record; a comment line changes nothing; a field directly
    // followed by a slash loses its text and is read again from the next line.
    auto split = load("split_record.csv");
    ASSERT_EQ(split->size(), 2u);
    EXPECT_EQ((*split)[0].spawnFrame, 100);
    EXPECT_EQ((*split)[0].barrageFrame, 30);
    EXPECT_EQ((*split)[0].itemDrop, 4);
    EXPECT_EQ((*split)[1].spawnFrame, 200);
    EXPECT_EQ((*split)[1].hp, 40);
    EXPECT_EQ((*split)[1].moveWait, 25);
    EXPECT_EQ((*split)[1].itemDrop, 0);

    // An empty line is an empty field: the next record starts with it, every column shifts by one, and
    // the record left incomplete at the end is dropped.
    auto shifted = load("empty_line.csv");
    ASSERT_EQ(shifted->size(), 2u);
    EXPECT_EQ((*shifted)[1].spawnFrame, 0);
    EXPECT_EQ((*shifted)[1].moveType, 200);
    EXPECT_EQ((*shifted)[1].graphic, 6);
    EXPECT_EQ((*shifted)[1].barrageType, 10);
    EXPECT_EQ((*shifted)[1].hp, 5);
    EXPECT_EQ((*shifted)[1].moveWait, 50);
    EXPECT_EQ((*shifted)[1].itemDrop, 40);

    // Carriage returns stay at the ends of the fields, where the conversion stops.
    auto crlf = load("crlf.csv");
    ASSERT_EQ(crlf->size(), 2u);
    EXPECT_EQ((*crlf)[0].itemDrop, 4);
    EXPECT_EQ((*crlf)[1].spawnFrame, 200);
    EXPECT_EQ((*crlf)[1].itemDrop, 9);

    // A last record without a line feed is dropped.
    auto noFeed = load("no_final_line_feed.csv");
    ASSERT_EQ(noFeed->size(), 1u);
    EXPECT_EQ((*noFeed)[0].spawnFrame, 100);
}

TEST_F(EnemyScriptTest, EndOfFileEndsReadingWhereverItComes) {
    struct Case {
        const char* file;
        size_t records;
    };
    for (const Case& c :
         {Case{"eof_in_heading.csv", 0}, Case{"eof_in_comment.csv", 1}, Case{"eof_in_field.csv", 1}}) {
        SCOPED_TRACE(c.file);
        auto table = load(c.file);
        ASSERT_TRUE(table);  // the file was there: a table, possibly empty
        EXPECT_EQ(table->size(), c.records);
    }
}

TEST_F(EnemyScriptTest, MissingFileGivesNoTableAndTheDebugLine) {
    EXPECT_FALSE(load("no_such_file.csv"));
    EXPECT_EQ(debugLinesWith("script load error"), 1);
    ClearDebugText();
    EXPECT_FALSE(loadEnemyScript(1, 99));
    EXPECT_FALSE(loadEnemyScript(3, 0));  // no level name: no path is made
    EXPECT_FALSE(loadEnemyScript(-1, 0));
    EXPECT_EQ(debugLinesWith("script load error"), 3);
}

TEST_F(EnemyScriptTest, LongFieldsAreCutAt63CharactersWithoutShiftingColumns) {
    auto table = load("long_field.csv");
    ASSERT_EQ(table->size(), 3u);
    EXPECT_EQ((*table)[0].barrageFrame, 30);  // the rest of the long field did not spill over
    EXPECT_EQ((*table)[0].itemDrop, 4);
    EXPECT_EQ((*table)[1].hp, 50);  // 63 characters: kept whole
    EXPECT_EQ((*table)[2].hp, 5);   // 64 characters: the last one is cut
    EXPECT_EQ((*table)[2].moveWait, 40);
    EXPECT_EQ(debugLinesWith("cut at 63"), 2);
}

TEST_F(EnemyScriptTest, BadRecordsAreSkippedOrMadeHarmlessWithADebugLine) {
    auto table = load("bad_records.csv");
    ASSERT_TRUE(table);
    // Skipped: hp 0 and -5, bullet type 17 and -1, colour 8 and -1.
    EXPECT_EQ(debugLinesWith("skipped: hp"), 2);
    EXPECT_EQ(debugLinesWith("skipped: bullet type"), 2);
    EXPECT_EQ(debugLinesWith("skipped: bullet colour"), 2);
    ASSERT_EQ(table->size(), 4u);
    // A pattern type outside the slots: said once at load, and the record fires the empty slot.
    EXPECT_EQ((*table)[0].spawnFrame, 16);
    EXPECT_EQ((*table)[0].barrageType, 0);
    EXPECT_EQ((*table)[1].barrageType, 0);
    EXPECT_EQ(debugLinesWith("\x92\x65\x96\x8B"), 2);  // the message's first two characters in cp932
    // Numbers beyond 32 bits are held at the ends of the range, not-a-number reads as 0; a move type,
    // graphic or drop code outside its range stays (a standing, invisible enemy that drops nothing).
    EXPECT_EQ((*table)[2].x, INT32_MAX);
    EXPECT_EQ((*table)[2].y, INT32_MIN);
    EXPECT_EQ((*table)[2].moveType, 10);
    EXPECT_EQ((*table)[2].graphic, 7);
    EXPECT_EQ((*table)[2].itemDrop, 11);
    EXPECT_EQ((*table)[3].x, 0);
    EXPECT_EQ((*table)[3].hp, INT32_MAX);
}

TEST_F(EnemyScriptTest, TheBuiltScriptsReadWithoutAnyComplaint) {
    kit::SetDataRoot(TALVESK_GAME_DIR);
    for (int level = 0; level < 3; level++) {
        for (int stage = 0; stage < 7; stage++) {
            SCOPED_TRACE(::testing::Message() << "level " << level << " chapter " << stage);
            auto table = loadEnemyScript(level, stage);
            ASSERT_TRUE(table);
            EXPECT_GT(table->size(), 20u);
        }
    }
    EXPECT_TRUE(kit::DebugTextLines().empty());
}
