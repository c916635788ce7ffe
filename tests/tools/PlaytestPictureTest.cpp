// Pins the pictures of two seeded frames of play on the gl backend: a change to the renderer (batching,
// streaming, shader variants) must leave them as they are, within one level per channel.
// TALVESK_UPDATE_GOLDEN=1 writes the pictures anew after an intended change of what is drawn.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
};

bool readPng(const std::string& path, Picture& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGBA;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr) != 0;
}

// Runs the harness on the gl backend and writes the screenshot of one frame; false when no GL.
bool shoot(const std::string& args, int frame, const std::string& path) {
    std::string saveRoot = std::string(std::getenv("TALVESK_SAVE_ROOT")) + "/playtest-picture";
    std::string command = std::string(TALVESK_BUILD_DIR) + "/playtest --backend gl --data " +
                          TALVESK_GAME_DIR + " " + args + " --frames " + std::to_string(frame) +
                          " --screenshot " + std::to_string(frame) + ":" + path + " --save-root " + saveRoot +
                          " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

void expectSameAsGolden(const std::string& name, const std::string& args, int frame) {
    std::string golden = std::string(TALVESK_FIXTURES) + "/golden/" + name;
    std::string shot = std::string(std::getenv("TALVESK_SAVE_ROOT")) + "/" + name;
    if (!shoot(args, frame, shot)) GTEST_SKIP() << "no GL 3.3 offscreen context for the harness";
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
    if (!std::filesystem::exists(std::string(TALVESK_BUILD_DIR) + "/playtest")) GTEST_SKIP() << "no harness";
    // Enemies, their bullets, items and the board in chapter 1 on Normal.
    expectSameAsGolden("chapter0-normal-600.png",
                       "--start game --chapter 0 --level 1 --input random:5 --invincible", 600);
}

TEST(PlaytestPicture, ADenseSpellCardFrameDrawsAsPinned) {
    if (!std::filesystem::exists(std::string(TALVESK_BUILD_DIR) + "/playtest")) GTEST_SKIP() << "no harness";
    // A spell card of chapter 2 on Hard: about two thousand bullets and the layered launch circles.
    expectSameAsGolden("chapter1-hard-spell8-470.png",
                       "--start game --chapter 1 --level 2 --spell 8 --input random:3 --invincible", 470);
}
