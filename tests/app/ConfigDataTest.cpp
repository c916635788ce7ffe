/*
 * Runs loadConfig and saveConfig against a real file on disk and compares both the returned
 * settings and the exact bytes. The fixture deletes the maker folder around each test, so each one
 * begins as a first start, where loadConfig has to create the folders and the default file. Tests
 * that need other contents put them in place with writeAll before loading. Saves that are killed
 * or run out of room happen in a forked child, so that the signal and the file-size limit cannot
 * hit the test process itself.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "TestFiles.h"
#include "app/ConfigData.h"
#include "app/Helpers.h"
#include "app/SaveFile.h"
#include "kit/shell.h"

namespace config_data_test {

namespace fs = std::filesystem;

namespace {
// configPath gives a cp932 path, so it is converted to UTF-8 before the filesystem library gets
// it.
fs::path configFile() { return fs::path(kit::Cp932ToUtf8(configPath())); }
fs::path makerFolder() { return configFile().parent_path().parent_path().parent_path(); }  // .../Kestrune

using testfiles::readAll;

// Creates the folders first, because the fixture has removed them. Binary mode keeps "\r\n" and a
// lone "\n" as given, and truncation leaves nothing of a longer earlier text. The stream closes on
// return, so a load that follows sees the whole text.
void writeAll(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

const char* const DEFAULT_FILE =
    "GROUP_WINDOW_MODE,WINDOW_MODE_ASK\r\nGROUP_MOVE_HP,MOVE_HP_YES\r\nGROUP_BGM_VOLUME,100\r\nGROUP_SE_"
    "VOLUME,100\r\n";

class Config : public ::testing::Test {
  protected:
    // remove_all on a missing folder is no error, so this also works when nothing was left behind.
    void SetUp() override { fs::remove_all(makerFolder()); }
    void TearDown() override { fs::remove_all(makerFolder()); }
};
}  // namespace

TEST_F(Config, FirstStartCreatesTheFoldersAndTheDefaultFile) {
    ASSERT_FALSE(fs::exists(makerFolder()));
    ConfigData c = loadConfig();
    EXPECT_EQ(c.windowMode, 0);
    EXPECT_TRUE(c.moveHp);
    EXPECT_EQ(c.bgmVolume, 100);
    EXPECT_EQ(c.seVolume, 100);
    EXPECT_TRUE(fs::is_directory(makerFolder() / "Talvesk" / "SavedData"));
    EXPECT_EQ(readAll(configFile()), DEFAULT_FILE);
    // The written file reads back as the defaults and is left as it is.
    c = loadConfig();
    EXPECT_EQ(c.windowMode, 0);
    EXPECT_EQ(readAll(configFile()), DEFAULT_FILE);
}

TEST_F(Config, ReadsWhatItCanAndKeepsTheDefaultsForTheRest) {
    struct Case {
        const char* what;
        // A std::string rather than a char pointer, because the garbage case begins with a NUL
        // byte: its length of 13 is passed explicitly, as a plain C string would end before the
        // first byte.
        std::string text;
        int windowMode;
        bool moveHp;
        int bgm, se;
    };
    // A value that cannot be used leaves the default of its own setting and does not spoil the
    // other lines. Numbers are read leniently: " -20 %" gives -20 and "+150" gives 150, so volumes
    // are not clamped to 0..100. 99999999999 does not fit a 32-bit int and yields the default 100,
    // not a wrapped number.
    const Case cases[] = {
        {"CRLF",
         "GROUP_WINDOW_MODE,WINDOW_MODE_WINDOW\r\nGROUP_MOVE_HP,MOVE_HP_NO\r\nGROUP_BGM_VOLUME,40\r\n"
         "GROUP_SE_VOLUME,70\r\n",
         2, false, 40, 70},
        {"LF",
         "GROUP_WINDOW_MODE,WINDOW_MODE_FULL\nGROUP_MOVE_HP,MOVE_HP_NO\nGROUP_BGM_VOLUME,40\nGROUP_SE_VOLUME,"
         "70\n",
         1, false, 40, 70},
        {"last line without a line end", "GROUP_SE_VOLUME,33", 0, true, 100, 33},
        {"last line CR without LF", "GROUP_WINDOW_MODE,WINDOW_MODE_SMALL\r", 3, true, 100, 100},
        {"the last of a key given twice",
         "GROUP_WINDOW_MODE,WINDOW_MODE_SMALL\nGROUP_WINDOW_MODE,WINDOW_MODE_FULL\n", 1, true, 100, 100},
        {"key in lower case", "group_window_mode,WINDOW_MODE_FULL\n", 0, true, 100, 100},
        {"pieces after the value", "GROUP_SE_VOLUME,40,extra\n", 0, true, 100, 40},
        {"only one line", "GROUP_BGM_VOLUME,55\n", 0, true, 55, 100},
        {"blank, sign and a unit", "GROUP_BGM_VOLUME, -20 %\nGROUP_SE_VOLUME,+150\n", 0, true, -20, 150},
        {"unknown groups and comments", "# comment\n\nGROUP_OTHER,1\nWINDOW_MODE_FULL\n", 0, true, 100, 100},
        {"no comma", "GROUP_MOVE_HP\nGROUP_BGM_VOLUME\n", 0, true, 100, 100},
        {"unknown value words", "GROUP_WINDOW_MODE,window\nGROUP_MOVE_HP,YES\n", 0, true, 100, 100},
        {"not a number", "GROUP_BGM_VOLUME,loud\nGROUP_SE_VOLUME,\n", 0, true, 100, 100},
        {"out of range", "GROUP_BGM_VOLUME,99999999999\nGROUP_SE_VOLUME,-99999999999\n", 0, true, 100, 100},
        {"garbage bytes", std::string("\x00\xff\x81,\r\r\n,,,\n\xfe\n", 13) + "GROUP_SE_VOLUME,5", 0, true,
         100, 5},
        {"empty file", "", 0, true, 100, 100},
    };
    for (const Case& c : cases) {
        writeAll(configFile(), c.text);
        ConfigData got = loadConfig();
        EXPECT_EQ(got.windowMode, c.windowMode) << c.what;
        EXPECT_EQ(got.moveHp, c.moveHp) << c.what;
        EXPECT_EQ(got.bgmVolume, c.bgm) << c.what;
        EXPECT_EQ(got.seVolume, c.se) << c.what;
        EXPECT_EQ(readAll(configFile()), c.text) << c.what << ": an existing file is never rewritten";
    }
}

TEST_F(Config, SaveRoundTrip) {
    // Puts the default file in place first, so the save below has to replace an existing file.
    loadConfig();
    ConfigData c;
    c.windowMode = 3;
    c.moveHp = false;
    c.bgmVolume = 0;
    // Above 100 on purpose: the value must pass through both save and load unclamped.
    c.seVolume = 250;
    saveConfig(c);
    EXPECT_EQ(readAll(configFile()),
              "GROUP_WINDOW_MODE,WINDOW_MODE_SMALL\r\nGROUP_MOVE_HP,MOVE_HP_NO\r\nGROUP_BGM_VOLUME,0\r\n"
              "GROUP_SE_VOLUME,250\r\n");
    ConfigData back = loadConfig();
    EXPECT_EQ(back.windowMode, 3);
    EXPECT_FALSE(back.moveHp);
    EXPECT_EQ(back.bgmVolume, 0);
    EXPECT_EQ(back.seVolume, 250);

    c.windowMode = 7;  // no window-mode line for a value outside 0..3
    saveConfig(c);
    // rfind with position 0 can match only at the very start, so this says that the move-HP line
    // now comes first.
    EXPECT_EQ(readAll(configFile()).rfind("GROUP_MOVE_HP,", 0), 0u);
}

TEST_F(Config, RemovedFileIsWrittenAgain) {
    loadConfig();
    // A value unlike the default, so that the true seen after the removal can come only from the
    // defaults and not from this file.
    writeAll(configFile(), "GROUP_MOVE_HP,MOVE_HP_NO\r\n");
    EXPECT_FALSE(loadConfig().moveHp);
    fs::remove(configFile());
    EXPECT_TRUE(loadConfig().moveHp);
    EXPECT_EQ(readAll(configFile()), DEFAULT_FILE);
}

// A save killed during its write (power cut, kill) or one whose write fails leaves the
// old settings whole, and the next start reads them back.
TEST_F(Config, SaveCutShortOrFailedKeepsTheOldFile) {
    loadConfig();
    // All four values differ from the defaults, so a file mixing old and new settings would show
    // up in the comparison.
    ConfigData old;
    old.windowMode = 2;
    old.moveHp = false;
    old.bgmVolume = 40;
    old.seVolume = 70;
    saveConfig(old);
    const std::string oldText = readAll(configFile());
    ASSERT_EQ(oldText,
              "GROUP_WINDOW_MODE,WINDOW_MODE_WINDOW\r\nGROUP_MOVE_HP,MOVE_HP_NO\r\nGROUP_BGM_VOLUME,40\r\n"
              "GROUP_SE_VOLUME,70\r\n");
    ConfigData next;  // the defaults

    // Killed before the first byte reached the disk.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // SIGKILL cannot be caught, so no destructor or buffer flush runs after it, much as in a
        // power cut. The hook is set in the child's copy of the memory only; the parent's later
        // saves run without it.
        SaveFile::beforeChunk = [](size_t, size_t) { raise(SIGKILL); };
        saveConfig(next);
        // Reached only if the hook never fired, and then WIFSIGNALED below is false. _exit also
        // keeps the forked copy from running the test program's exit handlers.
        _exit(0);
    }
    int status = 0;
    // The child must have ended before the file is read, or the comparison could run ahead of the
    // save.
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the write was not cut";
    EXPECT_EQ(readAll(configFile()), oldText);
    ConfigData back = loadConfig();
    EXPECT_EQ(back.windowMode, 2);
    EXPECT_FALSE(back.moveHp);
    EXPECT_EQ(back.bgmVolume, 40);
    EXPECT_EQ(back.seVolume, 70);

    // A write the file-size limit stops (as a full disk) fails, unnoticed, and the old file stays.
    child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Crossing the limit raises SIGXFSZ, which ends the process by default; with it ignored,
        // the write call returns an error instead, and saveConfig has to cope with that.
        std::signal(SIGXFSZ, SIG_IGN);
        // 16 bytes is less than even the first line of the default text, so the save cannot
        // complete.
        rlimit limit{16, 16};
        // Code 3 keeps a limit that could not be set apart from a save that returned normally with
        // 0.
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
        saveConfig(next);
        _exit(0);
    }
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(readAll(configFile()), oldText);

    // Nothing left over stands in the way of the next save.
    saveConfig(next);
    EXPECT_EQ(readAll(configFile()), DEFAULT_FILE);
}

}  // namespace config_data_test
