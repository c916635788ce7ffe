// Pins the pictures of two seeded frames of play on the gl backend: a change to the renderer (batching,
// streaming, shader variants) must leave them as they are, within one level per channel.
// TALVESK_UPDATE_GOLDEN=1 writes the pictures anew after an intended change of what is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "kit/GlFixture.h"
#include "tools/ChildProcess.h"
#include "tools/PngPicture.h"

namespace {

// Runs the harness on the gl backend and writes the screenshot of one frame; false when it failed.
bool shoot(std::vector<std::string> args, int frame, const std::string& path) {
    std::string saveRoot = std::string(std::getenv("TALVESK_SAVE_ROOT")) + "/playtest-picture";
    args.insert(args.begin(), {std::string(TALVESK_BUILD_DIR) + "/playtest", "--backend", "gl", "--data",
                               TALVESK_GAME_DIR});
    args.insert(args.end(), {"--frames", std::to_string(frame), "--screenshot",
                             std::to_string(frame) + ":" + path, "--save-root", saveRoot});
    pid_t pid = spawnChild(args, {}, "");
    return pid > 0 && waitExit(pid) == 0;
}

void expectSameAsGolden(const std::string& name, const std::vector<std::string>& args, int frame) {
    std::string golden = std::string(TALVESK_FIXTURES) + "/golden/" + name;
    std::string shot = std::string(std::getenv("TALVESK_SAVE_ROOT")) + "/" + name;
    if (!drawtest::CanMakeGl33()) GTEST_SKIP() << drawtest::NO_GL33_REASON;
    ASSERT_TRUE(shoot(args, frame, shot)) << "the harness wrote no picture of frame " << frame;
    const char* update = std::getenv("TALVESK_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        std::filesystem::copy_file(shot, golden, std::filesystem::copy_options::overwrite_existing);
        return;
    }
    Picture want, got;
    ASSERT_TRUE(readPng(golden, want)) << golden;
    ASSERT_TRUE(readPng(shot, got)) << shot;
    ASSERT_EQ(got.width, want.width);
    ASSERT_EQ(got.height, want.height);
    int worst = 0;
    size_t differing = 0;
    for (size_t i = 0; i < got.rgba.size(); i++) {
        int d = std::abs(got.rgba[i] - want.rgba[i]);
        worst = std::max(worst, d);
        if (d > 0) differing++;
    }
    EXPECT_LE(worst, 1) << name << ": " << differing << " channel values differ";
}

}  // namespace

TEST(PlaytestPicture, AChapterFrameDrawsAsPinned) {
    if (!std::filesystem::exists(std::string(TALVESK_BUILD_DIR) + "/playtest"))
        FAIL() << "the harness is not built";
    // Enemies, their bullets, items and the board in chapter 1 on Normal.
    expectSameAsGolden(
        "chapter0-normal-600.png",
        {"--start", "game", "--chapter", "0", "--level", "1", "--input", "random:5", "--invincible"}, 600);
}

TEST(PlaytestPicture, ADenseSpellCardFrameDrawsAsPinned) {
    if (!std::filesystem::exists(std::string(TALVESK_BUILD_DIR) + "/playtest"))
        FAIL() << "the harness is not built";
    // A spell card of chapter 2 on Hard: about two thousand bullets and the layered launch circles.
    expectSameAsGolden("chapter1-hard-spell8-470.png",
                       {"--start", "game", "--chapter", "1", "--level", "2", "--spell", "8", "--input",
                        "random:3", "--invincible"},
                       470);
}
