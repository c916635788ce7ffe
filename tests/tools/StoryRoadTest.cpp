// The story road through the harness: from the logo through the menus, the opening comic, every chapter with
// its talks, the ending comic, the staff roll and the title menu, on Easy with an invincible player and a
// scripted pad.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Change {
    int frame, scene, chapter, level;
};
struct Talk {
    int frame;
    bool talking;
    int line, chapter;
};
struct Road {
    int exitCode = -1;
    std::vector<Change> scenes;
    std::vector<Talk> talks;
};

// Menu presses first (frame and buttons), then Start skips the opening comic; from there Dress is held
// (one talk line a frame) and Shot too, let go for two frames in every twenty: shots in play, a new press
// (the next panel) in a comic.
std::string writeScript(const char* menus, int skipFrame) {
    std::string path = std::string(std::getenv("TALVESK_SAVE_ROOT")) + "/road.in";
    std::ofstream out(path);
    out << menus << skipFrame << " start\n" << skipFrame + 2 << "\n";
    for (int f = skipFrame + 20; f < 400000; f += 20) out << f << " dress\n" << f + 2 << " shot dress\n";
    return path;
}

Road runRoad(const std::string& args, const char* menus, int skipFrame) {
    Road road;
    // A fresh saved-data folder: no progress, no checkpoint.
    static int runs = 0;
    std::string saveRoot = std::string(std::getenv("TALVESK_SAVE_ROOT")) + "/road" + std::to_string(++runs);
    std::error_code ec;
    std::filesystem::remove_all(saveRoot, ec);
    std::string command = std::string(TALVESK_BUILD_DIR) + "/playtest --backend null --data " +
                          TALVESK_GAME_DIR + " --invincible --trace --input " +
                          writeScript(menus, skipFrame) + " " + args + " --save-root " + saveRoot +
                          " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return road;
    char line[2048];
    while (std::fgets(line, sizeof line, pipe)) {
        const char* at = std::strstr(line, "{\"frame\":");
        if (at == nullptr) continue;
        Change c{};
        Talk t{};
        char talking[8] = {};
        if (std::sscanf(at, "{\"frame\":%d,\"sceneChange\":%d,\"depth\":%*d,\"chapter\":%d,\"level\":%d}",
                        &c.frame, &c.scene, &c.chapter, &c.level) == 4) {
            road.scenes.push_back(c);
        } else if (std::sscanf(at, "{\"frame\":%d,\"talking\":%7[a-z],\"line\":%d,\"chapter\":%d}", &t.frame,
                               talking, &t.line, &t.chapter) == 4) {
            t.talking = std::strcmp(talking, "true") == 0;
            road.talks.push_back(t);
        }
    }
    int status = pclose(pipe);
    if (WIFEXITED(status)) road.exitCode = WEXITSTATUS(status);
    return road;
}

class StoryRoad : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::string(TALVESK_BUILD_DIR) + "/playtest"))
            FAIL() << "the harness is not built";
    }
};

}  // namespace

TEST_F(StoryRoad, TheMainStoryFromTheLogoToTheTitleMenu) {
    // The logo, the story entry of the title menu, part 1, Up to Easy and decide.
    Road road = runRoad("--start logo --frames 400000 --until 9:2",
                        "70 shot\n72\n150 shot\n152\n200 shot\n202\n250 up\n252\n270 shot\n272\n", 400);
    ASSERT_EQ(road.exitCode, 0);
    // Scene ids and chapters on the way, up to the title menu.
    const std::vector<std::pair<int, int>> expected = {{0, -1}, {9, -1},  {12, -1}, {13, -1}, {1, -1},
                                                       {8, 0},  {8, 1},   {8, 2},   {8, 3},   {8, 4},
                                                       {2, -1}, {21, -1}, {9, -1}};
    ASSERT_GE(road.scenes.size(), expected.size());
    for (size_t i = 0; i < expected.size(); i++) {
        EXPECT_EQ(road.scenes[i].scene, expected[i].first) << "change " << i;
        EXPECT_EQ(road.scenes[i].chapter, expected[i].second) << "change " << i;
        if (road.scenes[i].scene == 8) {
            EXPECT_EQ(road.scenes[i].level, 0) << "Easy";
        }
    }
    // The first chapter: its talk before the boss's last encounter (23 lines, the separator at line 23),
    // the boss, the talk after the battle, then the next chapter.
    std::vector<Talk> first;
    for (const Talk& t : road.talks)
        if (t.chapter == 0) first.push_back(t);
    ASSERT_GE(first.size(), 3u);
    EXPECT_TRUE(first[0].talking);
    EXPECT_FALSE(first[1].talking);
    EXPECT_EQ(first[1].line, 24);
    EXPECT_EQ(first[1].frame - first[0].frame, 22) << "Dress held: one line a frame";
    EXPECT_TRUE(first[2].talking);
    EXPECT_EQ(first[2].line, 24);
    EXPECT_GT(first[2].frame, first[1].frame + 600) << "the boss was fought in between";
    EXPECT_LT(first[2].frame, road.scenes[6].frame);
    // The staff roll lasts until its closing picture ends.
    EXPECT_EQ(road.scenes[12].frame - road.scenes[11].frame, 241 + 14 * 510);
}

TEST_F(StoryRoad, TheExtraChapterFromItsOpeningToTheTitleMenu) {
    Road road = runRoad("--start exop --chapter 5 --level 0 --frames 400000 --until 9:1", "0\n", 5);
    ASSERT_EQ(road.exitCode, 0);
    const std::vector<std::pair<int, int>> expected = {{3, -1}, {8, 5}, {4, -1}, {21, -1}, {9, -1}};
    ASSERT_GE(road.scenes.size(), expected.size());
    for (size_t i = 0; i < expected.size(); i++) {
        EXPECT_EQ(road.scenes[i].scene, expected[i].first) << "change " << i;
        EXPECT_EQ(road.scenes[i].chapter, expected[i].second) << "change " << i;
    }
    // The first block, three changes of opponent, and the closing block.
    int started = 0;
    for (const Talk& t : road.talks)
        if (t.chapter == 5 && t.talking) started++;
    EXPECT_EQ(started, 5);
}
