// Test entry: every test runs headless with its saves in a temporary folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "SkipsFail.h"

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // A fresh folder per test process (a name from the pid could meet an old folder of a process that
    // ended without cleaning up). Death-test children run this main again: they keep their parent's
    // folder, which the parent removes.
    const char* inherited = getenv("TALVESK_TEST_SAVE_ROOT");
    bool owner = inherited == nullptr;
    std::string root;
    if (owner) {
        std::string pattern = (std::filesystem::temp_directory_path() / "talvesk-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            perror("talvesk_tests: cannot make a temporary save folder");
            return 1;
        }
        root = pattern;
    } else {
        root = inherited;
    }
    setenv("TALVESK_SAVE_ROOT", root.c_str(), 1);
    setenv("TALVESK_TEST_SAVE_ROOT", root.c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    testsupport::FailSkipsWhenAsked();
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    int rc = RUN_ALL_TESTS();
    std::error_code ec;
    if (owner) std::filesystem::remove_all(root, ec);
    return rc;
}
