#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "TestFiles.h"
#include "app/FatalError.h"
#include "kit/shell.h"

namespace fs = std::filesystem;

namespace {
// A save root shared by the test and its death-test child (the child is started by the test process,
// and every test process gets its own root otherwise).
fs::path sharedRoot(pid_t testProcess) {
    return fs::temp_directory_path() / ("talvesk-fatal-" + std::to_string(testProcess));
}

[[noreturn]] void reportInChild(const char* message, const char* where, int line, bool makeFolder) {
    fs::path root = sharedRoot(getppid());
    // The child's own root is its parent's, which the parent removes.
    setenv("TALVESK_SAVE_ROOT", root.c_str(), 1);
    if (makeFolder) {
        // An older report with a longer text is in place: it is replaced.
        fs::path file = kit::Cp932ToUtf8(fatalErrorFilePath());
        fs::create_directories(file.parent_path());
        std::ofstream(file) << std::string(500, 'x') << "\n";
    }
    reportFatalError(message, where, line);
}

using testfiles::readAll;
}  // namespace

TEST(FatalErrorDeathTest, WritesTheTwoLinesAndExits99) {
    fs::path root = sharedRoot(getpid());
    fs::remove_all(root);
    EXPECT_EXIT(reportInChild("Looper::onSceneChangedで不明なscene", "Looper::onSceneChanged", 181, true),
                ::testing::ExitedWithCode(99), "Looper::onSceneChanged\\(181\\) ver00\\.09\\.06");
    std::string ownRoot = std::getenv("TALVESK_SAVE_ROOT");
    setenv("TALVESK_SAVE_ROOT", root.c_str(), 1);
    fs::path file = kit::Cp932ToUtf8(fatalErrorFilePath());
    setenv("TALVESK_SAVE_ROOT", ownRoot.c_str(), 1);
    EXPECT_EQ(readAll(file), "Looper::onSceneChangedで不明なscene\nLooper::onSceneChanged(181) ver00.09.06");
    // The file name and the message are cp932 on disk.
    EXPECT_EQ(readAll(file).substr(22, 2), "\x82\xc5");  // "で"

    fs::remove_all(root);
}

TEST(FatalErrorDeathTest, NoSaveFolderStillExits99) {
    fs::path root = sharedRoot(getpid());
    fs::remove_all(root);
    EXPECT_EXIT(reportInChild("x", "A::b", 1, false), ::testing::ExitedWithCode(99), "A::b\\(1\\)");
    EXPECT_FALSE(fs::exists(root));
}
