/*
 * Checks the spell count store and the text file it is kept in, along with the table of names its
 * keys are built from. The file is a marker line, a version line, a 32-character digest line and
 * then one "key,count" line per entry, each ended by "\r\n". The store is a singleton that
 * outlives a test, so the fixture puts it back to its defaults before and after each one. Most
 * tests save a good file, edit its text, empty the store again and load, so that a count seen
 * afterwards can only have come from the file. Failures that end the program are run in a child
 * process.
 */
#include <gmock/gmock.h>

#include <random>
#include <set>

#include "SaveFolderFixture.h"
#include "app/SavedBarrageData.h"
#include "app/SpellNameTable.h"
#include "kit/system.h"

namespace saved_barrage_data_test {

namespace {
const char FILE_NAME[] = "SavedData/SavedDataBarrage.dat";

std::vector<uint8_t> bytesOf(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }
std::string textOf(const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end()); }

// The search resumes 2 past each "\r\n", so an empty line is kept but the final break adds none:
// "a\r\n\r\n" gives "a" and "".
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find("\r\n", pos);
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
    return lines;
}

class SavedBarrageDataTest : public SaveFolderTest {
  protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        fresh();
    }
    void TearDown() override {
        fresh();
        SaveFolderTest::TearDown();
    }
    // Clearing first drops keys a test or a loaded file added, which matters to the tests that
    // expect exactly 570 entries.
    static void fresh() {
        SavedBarrageData& s = SavedBarrageData::getInstance();
        s.counts.clear();
        s.initDefaults();
    }
    // A file as the game writes it, with one entry line replaced.
    std::string withLine(int index, const std::string& line) {
        // The digest line stays that of the unedited entries. Index 0 to 2 are the head lines, so
        // index 10 is the eighth entry.
        SavedBarrageData::getInstance().save();
        std::vector<std::string> lines = linesOf(textOf(readBytes(FILE_NAME)));
        lines[size_t(index)] = line;
        std::string text;
        for (const auto& l : lines) text += l + "\r\n";
        return text;
    }
};
}  // namespace

TEST(SpellNameTable, EntriesAreUniqueAndFollowTheEntryFormat) {
    // A name is part of its count's key, so two equal names would share one count.
    std::set<std::string> seen;
    int total = 0;
    for (int c = 0; c < SPELL_NAME_CHAPTERS; c++) {
        for (int i = 0; i < spellNameCounts[c]; i++, total++) {
            std::string e = spellNameTable[c][i];
            EXPECT_TRUE(seen.insert(e).second) << e;
            // A comma parts key from count in the file, and a line with two commas is refused on
            // load.
            EXPECT_EQ(e.find(','), std::string::npos);
            std::string head = "[" + std::to_string(i + 1) + "]";
            EXPECT_EQ(e.compare(0, head.size(), head), 0) << e;
            // Two entries are a number alone, "[26]" in chapter 5 and "[13]" in chapter 6, so they
            // are taken out before the rules on names.
            bool bare = (c == 5 && i == 25) || (c == 6 && i == 12);
            if (bare) {
                EXPECT_EQ(e, head);
            } else if (c == 6) {
                // Chapter 6 alternates two fixed words, starting with the first at index 0, and
                // uses one space even for numbers below 10.
                EXPECT_EQ(e, head + (i % 2 == 0 ? " 通常" : " スペル"));
            } else {
                // The padding lines the names up: "[9]" with two spaces and "[10]" with one both
                // put the name at offset 5.
                std::string gap = i + 1 < 10 ? "  " : " ";
                EXPECT_EQ(e.compare(head.size(), gap.size(), gap), 0) << e;
                EXPECT_GT(e.size(), head.size() + gap.size()) << e;
                // A further space would mean that the gap is wider than the rule allows.
                EXPECT_NE(e[head.size() + gap.size()], ' ') << e;
            }
        }
    }
    EXPECT_EQ(total, SPELL_NAME_TOTAL);
}

TEST_F(SavedBarrageDataTest, DefaultsHoldEveryKnownKey) {
    SavedBarrageData& s = SavedBarrageData::getInstance();
    EXPECT_EQ(s.counts.size(), 570u);
    EXPECT_EQ(s.get(spellNameTable[4][16], Tried, 2), 0);
    // The key is the name, the word for the kind, "NumLevel" and the level word. The spelling
    // "Tryed" is part of the key, so correcting it would change the key.
    EXPECT_EQ(SavedBarrageData::makeKey("T", Tried, 0), "TTryedNumLevelEasy");
    EXPECT_EQ(SavedBarrageData::makeKey("T", Cleared, 2), "TClearedNumLevelHard");
    EXPECT_STREQ(getCountKindWord(5), "");
    s.increment(spellNameTable[0][0], Cleared, 1);
    EXPECT_EQ(s.get(spellNameTable[0][0], Cleared, 1), 1);
    s.increment("unknown", Tried, 0);  // not created
    // A missing key reads as -1, which sets it apart from a known key whose count is 0.
    EXPECT_EQ(s.get("unknown", Tried, 0), -1);
    EXPECT_EQ(s.counts.size(), 570u);
}

TEST_F(SavedBarrageDataTest, RandomCountsRoundTrip) {
    SavedBarrageData& s = SavedBarrageData::getInstance();
    std::mt19937 rng(77);
    // The fixed seed repeats the same values on each run. They range from -10 to 99989, so
    // negative counts are covered too.
    for (auto& [key, value] : s.counts) value = int(rng() % 100000) - 10;
    // Unlike increment, set creates a key that is missing, which makes 571 entries.
    s.set("ファイルだけの鍵", Tried, 1, 42);  // keys the table does not know survive too
    const auto before = s.counts;
    s.save();
    std::string text = textOf(readBytes(FILE_NAME));
    std::vector<std::string> lines = linesOf(text);
    ASSERT_EQ(lines.size(), 3u + 571u);
    EXPECT_EQ(lines[0], "Talvesk");
    EXPECT_EQ(lines[1], "1");
    EXPECT_EQ(lines[2].size(), 32u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    // This also removes the extra key, so the comparison below holds only if the load adds it back
    // from the file.
    fresh();
    s.load();
    EXPECT_EQ(s.counts, before);
}

TEST_F(SavedBarrageDataTest, PlainLineFeedsAreAccepted) {
    SavedBarrageData& s = SavedBarrageData::getInstance();
    s.set(spellNameTable[2][3], Tried, 0, 9);
    s.save();
    std::string text = textOf(readBytes(FILE_NAME)), lf;
    for (char c : text)
        if (c != '\r') lf += c;
    // The digest line is still the one written for the "\r\n" form, so the load has to reach the
    // same digest whichever line break is used.
    writeBytes(FILE_NAME, bytesOf(lf));
    fresh();
    s.load();
    EXPECT_EQ(s.get(spellNameTable[2][3], Tried, 0), 9);
}

TEST_F(SavedBarrageDataTest, BadVersionLinesStopTheLoadQuietly) {
    SavedBarrageData& s = SavedBarrageData::getInstance();
    s.set(spellNameTable[1][1], Cleared, 1, 5);
    s.save();
    const std::vector<std::string> good = linesOf(textOf(readBytes(FILE_NAME)));
    // The highest version accepted is 10000. Leading zeros, a leading blank and a plus sign are
    // allowed. The accepted cases keep the digest made for version 1, which shows that the digest
    // does not cover the version line.
    const struct {
        const char* version;
        bool loads;
    } cases[] = {{"-1", false}, {"10001", false}, {"123456", false}, {"", false},
                 {"x1", false}, {"10000", true},  {"00001", true},   {" +7", true}};
    for (const auto& c : cases) {
        std::vector<std::string> lines = good;
        lines[1] = c.version;
        std::string text;
        for (const auto& l : lines) text += l + "\r\n";
        writeBytes(FILE_NAME, bytesOf(text));
        fresh();
        s.load();
        // The store was emptied before the load, so 5 means the entries were read and 0 means the
        // load gave up without ending the program.
        EXPECT_EQ(s.get(spellNameTable[1][1], Cleared, 1), c.loads ? 5 : 0) << "version " << c.version;
    }
    // The marker is compared with regard to case, and an empty first line is refused as well.
    for (const char* marker : {"talvesk", ""}) {
        std::vector<std::string> lines = good;
        lines[0] = marker;
        std::string text;
        for (const auto& l : lines) text += l + "\r\n";
        writeBytes(FILE_NAME, bytesOf(text));
        fresh();
        s.load();
        EXPECT_EQ(s.get(spellNameTable[1][1], Cleared, 1), 0);
    }
}

// A file that fails its head checks loads as all zeros, as it always did, but is first moved aside whole
// with a debug line, so the save at exit does not write over what the player had; a good file's counts
// survive a load and the save after it.
TEST_F(SavedBarrageDataTest, AFileFailingItsChecksIsKeptAside) {
    SavedBarrageData& s = SavedBarrageData::getInstance();
    s.set(spellNameTable[3][5], Cleared, 2, 11);
    s.save();
    const std::string good = textOf(readBytes(FILE_NAME));
    fresh();
    s.load();
    // The loaded 11 becomes 12, so the second load shows that a loaded file can be counted on and
    // saved again.
    s.increment(spellNameTable[3][5], Cleared, 2);
    s.save();
    fresh();
    s.load();
    EXPECT_EQ(s.get(spellNameTable[3][5], Cleared, 2), 12);
    EXPECT_FALSE(fileExists(std::string(FILE_NAME) + ".damaged"));

    const std::vector<std::string> lines = linesOf(good);
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"another marker", "Talvesq\r\n" + good.substr(9)},
        {"bad version", "Talvesk\r\n-1\r\n" + good.substr(12)},
        {"marker and version only", "Talvesk\r\n1\r\n"},
    };
    int n = 0;
    for (const auto& c : cases) {
        writeBytes(FILE_NAME, bytesOf(c.text));
        fresh();
        // With the earlier text gone, the last debug line checked below must come from this load.
        ClearDebugText();
        s.load();
        n++;
        // Each refused file gets a name of its own, ".damaged", then ".damaged2" up to
        // ".damaged4", so an earlier copy is not overwritten.
        std::string aside = std::string(FILE_NAME) + ".damaged" + (n > 1 ? std::to_string(n) : "");
        EXPECT_EQ(s.get(spellNameTable[3][5], Cleared, 2), 0) << c.what;
        EXPECT_FALSE(fileExists(FILE_NAME)) << c.what;
        EXPECT_EQ(textOf(readBytes(aside)), c.text) << c.what;
        ASSERT_FALSE(kit::DebugTextLines().empty()) << c.what;
        EXPECT_THAT(kit::DebugTextLines().back(), ::testing::HasSubstr(".damaged")) << c.what;
        s.save();  // the fresh file of the exit
        EXPECT_EQ(textOf(readBytes(aside)), c.text) << c.what;
    }
}

TEST_F(SavedBarrageDataTest, DamagedFilesStopTheProgram) {
    SavedBarrageData::getInstance().set(spellNameTable[0][2], Tried, 0, 3);
    SavedBarrageData::getInstance().save();
    const std::string good = textOf(readBytes(FILE_NAME));
    const std::string tampered = "!!不正発見!! データの改竄が検出されました";
    const std::string bad = "SavedDataBarrage.datのデータが不正です";
    std::string changedDigest = good;
    // The match starts at 7, after the marker, so 5 further is offset 12, the first digest
    // character. Flipping its lowest bit changes it but keeps the length at 32.
    changedDigest[good.find("\r\n1\r\n") + 5] ^= 1;
    std::string changedCount = good;
    // The other counts are zero, so this finds the one entry set to 3.
    changedCount.replace(changedCount.find(",3\r\n"), 4, ",4\r\n");
    std::string shortDigest = good;
    shortDigest.erase(good.find("\r\n1\r\n") + 5, 1);
    // The malformed lines also leave the digest out of date, yet they expect the report from 102
    // and not 110: the form of the lines is checked before the digest is compared.
    const struct {
        const char* what;
        std::string text;
        std::string message;
        const char* where;
    } cases[] = {
        {"a changed digest line", changedDigest, tampered, "SavedBarrageData::load(110)"},
        {"a digest line of 31 characters", shortDigest, tampered, "SavedBarrageData::load(110)"},
        {"a count changed without the digest", changedCount, tampered, "SavedBarrageData::load(110)"},
        {"an empty line", withLine(10, ""), bad, "SavedBarrageData::load(102)"},
        {"two commas", withLine(10, "a,1,2"), bad, "SavedBarrageData::load(102)"},
        {"no comma", withLine(10, "a1"), bad, "SavedBarrageData::load(102)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(FILE_NAME, bytesOf(c.text));
        // The load runs in a child process, which must exit with 99 and print both the message and
        // the place. The number in the place is matched too, so it has to follow the code it
        // names.
        EXPECT_EXIT(SavedBarrageData::getInstance().load(), ::testing::ExitedWithCode(99),
                    fatalReport(c.message, c.where));
    }
    std::filesystem::remove(pathOf(FILE_NAME));
}

TEST_F(SavedBarrageDataTest, UnwritableFileStopsTheProgram) {
    // The SavedData folder itself becomes a plain file, which the tear-down's remove_all also
    // clears.
    blockWrites(FILE_NAME);
    EXPECT_EXIT(SavedBarrageData::getInstance().save(), ::testing::ExitedWithCode(99),
                fatalReport("SavedData/SavedDataBarrage.datに書き込みができませんでした",
                            "SavedBarrageData::save(122)"));
}

}  // namespace saved_barrage_data_test
