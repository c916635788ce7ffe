#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kit/file.h"
#include "kit/shell.h"

namespace {

std::string u8s(const char8_t* s) { return reinterpret_cast<const char*>(s); }

class DataFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() / ("talvesk-data-" + std::to_string(getpid()));
        std::filesystem::create_directories(root_ / "dat");
        oldRoot_ = kit::DataRoot();
        kit::SetDataRoot(root_.string());
    }
    void TearDown() override {
        kit::SetDataRoot(oldRoot_);
        std::filesystem::remove_all(root_);
    }
    // name is UTF-8 here; the game opens it by its cp932 name.
    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(root_ / std::filesystem::u8path(name), std::ios::binary) << bytes;
    }
    std::filesystem::path root_;
    std::string oldRoot_;
};

}  // namespace

TEST_F(DataFileTest, ReadsBytesToTheEnd) {
    write("dat/a.csv", std::string("1,\xFF\n\0z", 6));
    int f = OpenDataFile("dat/a.csv", 0);
    ASSERT_GT(f, 0);
    const int expected[] = {'1', ',', 0xFF, '\n', 0, 'z', -1, -1};
    for (int e : expected) EXPECT_EQ(ReadDataChar(f), e);
    EXPECT_EQ(CloseDataFile(f), 0);
    EXPECT_EQ(ReadDataChar(f), -1);  // a closed handle reads nothing
    EXPECT_EQ(CloseDataFile(f), -1);
}

TEST_F(DataFileTest, LinesLoseTheirBreaksWhateverTheirKind) {
    write("dat/lines.txt", "first\r\nsecond\n\r\nfourth\rfifth\n\nlast");
    int f = OpenDataFile("dat/lines.txt", 0);
    ASSERT_GT(f, 0);
    char buf[64];
    const char* expected[] = {"first", "second", "", "fourth", "fifth", "", "last"};
    for (const char* e : expected) {
        ASSERT_EQ(ReadDataLine(buf, sizeof buf, f), static_cast<int>(strlen(e)));
        EXPECT_STREQ(buf, e);
    }
    EXPECT_EQ(ReadDataLine(buf, sizeof buf, f), -1);
    EXPECT_EQ(ReadDataLine(buf, sizeof buf, f), -1);
    CloseDataFile(f);
}

TEST_F(DataFileTest, LongLineIsHandedOutInBufferSizedPieces) {
    // 600 bytes, then a cp932 character that would straddle the second piece's end.
    std::string longLine(600, 'a');
    std::string tail = std::string(508, 'b') + "ソx";  // ソ is 0x83 0x5C
    write("dat/long.txt", longLine + "\n" + tail + "\nend\n");
    int f = OpenDataFile("dat/long.txt", 0);
    ASSERT_GT(f, 0);
    char buf[512];
    EXPECT_EQ(ReadDataLine(buf, sizeof buf, f), 511);
    EXPECT_EQ(std::string(buf), std::string(511, 'a'));
    EXPECT_EQ(ReadDataLine(buf, sizeof buf, f), 89);
    // 508 bytes, ソ and x fill the 511 bytes exactly.
    EXPECT_EQ(ReadDataLine(buf, sizeof buf, f), 511);
    EXPECT_EQ(std::string(buf), std::string(508, 'b') + "ソx");
    EXPECT_EQ(ReadDataLine(buf, sizeof buf, f), 3);
    EXPECT_EQ(ReadDataLine(buf, sizeof buf, f), -1);
    CloseDataFile(f);

    write("dat/split.txt", std::string(510, 'c') + "表\n");
    f = OpenDataFile("dat/split.txt", 0);
    EXPECT_EQ(ReadDataLine(buf, sizeof buf, f), 510);  // the lead byte waits for the next piece
    EXPECT_EQ(ReadDataLine(buf, sizeof buf, f), 2);
    EXPECT_STREQ(buf, "表");
    CloseDataFile(f);
}

TEST_F(DataFileTest, MissingFilesFoldersAndBadHandlesFail) {
    EXPECT_EQ(OpenDataFile("dat/none.txt", 0), 0);
    EXPECT_EQ(OpenDataFile("dat", 0), 0);  // a folder is not a data file
    EXPECT_EQ(OpenDataFile("", 0), 0);
    EXPECT_EQ(OpenDataFile(nullptr, 0), 0);
    char buf[8];
    for (int bad : {0, -1, 123456}) {
        EXPECT_EQ(ReadDataChar(bad), -1);
        EXPECT_EQ(ReadDataLine(buf, sizeof buf, bad), -1);
        EXPECT_EQ(CloseDataFile(bad), -1);
    }
}

TEST_F(DataFileTest, Cp932PathsAndBackslashesReachTheFile) {
    write(reinterpret_cast<const char*>(u8"dat/表示ソ.txt"), "ok");
    int f = OpenDataFile("dat\\表示ソ.txt", 0);  // 0x5C trail bytes stay part of their characters
    ASSERT_GT(f, 0);
    EXPECT_EQ(ReadDataChar(f), 'o');
    int g = OpenDataFile("dat/表示ソ.txt", 0);
    EXPECT_GT(g, f);  // handles are not reused
    CloseDataFile(f);
    CloseDataFile(g);
    EXPECT_EQ(kit::DataPath("dat/x.png"), (root_ / "dat/x.png").string());
}

// Names of data files are cp932: half-width katakana and the characters at the ends of the lead-byte
// ranges reach the files whose UTF-8 names hold the same characters, and a folder lists them in cp932.
TEST_F(DataFileTest, NamesAtTheEdgesOfTheCp932RangesReachTheirFiles) {
    const struct {
        const char* cp932;
        std::string utf8;
    } names[] = {
        {"\xBC\xAE\xAF\xC4.txt", u8s(u8"\uFF7C\uFF6E\uFF6F\uFF84.txt")},  // half-width katakana
        {"\xA1\xDF.txt", u8s(u8"\uFF61\uFF9F.txt")},                      // the first and the last of them
        {"\x81\x40\x9F\xFC\xE0\x40\xFC\x4B.txt", u8s(u8"\u3000\u6ECC\u6F3E\u9ED1.txt")},
    };
    std::vector<std::string> listed;
    for (const auto& n : names) {
        SCOPED_TRACE(n.utf8);
        write("dat/" + n.utf8, n.utf8);
        EXPECT_EQ(kit::DataPath((std::string("dat/") + n.cp932).c_str()), (root_ / "dat" / n.utf8).string());
        for (const std::string& path : {std::string("dat/") + n.cp932, std::string("dat\\") + n.cp932}) {
            int f = OpenDataFile(path.c_str(), 0);
            ASSERT_GT(f, 0) << path;
            std::string read;
            for (int c; (c = ReadDataChar(f)) >= 0;) read += static_cast<char>(c);
            EXPECT_EQ(read, n.utf8);
            CloseDataFile(f);
        }
        listed.push_back(n.cp932);
    }
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(ListFolder(kit::Utf8ToCp932((root_ / "dat").string()).c_str()), listed);
}

// A line longer than the buffer is cut before a lead byte that would lose its trail byte, and only
// before a lead byte: a half-width katakana or a byte that is not cp932 stays in the piece.
TEST_F(DataFileTest, ALineCutAtTheBufferKeepsTwoByteCharactersWhole) {
    for (int b : {0x7F, 0x80, 0x81, 0x9F, 0xA0, 0xA1, 0xDF, 0xE0, 0xFC, 0xFD}) {
        SCOPED_TRACE(b);
        const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        write("dat/cut.txt", std::string(14, 'c') + static_cast<char>(b) + "@\n");
        int f = OpenDataFile("dat/cut.txt", 0);
        ASSERT_GT(f, 0);
        char buf[16];
        EXPECT_EQ(ReadDataLine(buf, sizeof buf, f), lead ? 14 : 15);
        EXPECT_EQ(std::string(buf),
                  std::string(14, 'c') + (lead ? "" : std::string(1, static_cast<char>(b))));
        EXPECT_EQ(ReadDataLine(buf, sizeof buf, f), lead ? 2 : 1);
        EXPECT_EQ(std::string(buf), (lead ? std::string(1, static_cast<char>(b)) : std::string()) + "@");
        EXPECT_EQ(ReadDataLine(buf, sizeof buf, f), -1);
        CloseDataFile(f);
    }
}
