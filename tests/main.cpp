// Test entry: every test runs headless with its saves in a temporary folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Death-test children run this main again: they keep their parent's folder, which the parent removes.
    const char* inherited = getenv("TALVESK_TEST_SAVE_ROOT");
    bool owner = inherited == nullptr;
    std::string root =
        owner
            ? (std::filesystem::temp_directory_path() / ("talvesk-test-" + std::to_string(getpid()))).string()
            : std::string(inherited);
    std::filesystem::create_directories(root);
    setenv("TALVESK_SAVE_ROOT", root.c_str(), 1);
    setenv("TALVESK_TEST_SAVE_ROOT", root.c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    int rc = RUN_ALL_TESTS();
    std::error_code ec;
    if (owner) std::filesystem::remove_all(root, ec);
    return rc;
}
