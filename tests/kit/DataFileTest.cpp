#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "kit/file.h"
#include "kit/shell.h"

namespace {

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
