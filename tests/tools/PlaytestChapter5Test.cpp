// Chapter index 4 played through by the harness on every level with a seeded random, invincible player:
// every one of the boss's seventeen phases runs, the ending comic follows, and the same seed and input give
// the same digests twice.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "HarnessTimings.h"

namespace {
std::string harnessOutput(int level, const std::string& tag) {
    std::string saveRoot = std::string(std::getenv("TALVESK_SAVE_ROOT")) + "/playtest-ch5-" + tag;
    std::string command =
        std::string(TALVESK_BUILD_DIR) + "/playtest --start game --chapter 4 --level " +
        std::to_string(level) +
        " --input random:7 --invincible --seed 5 --frames 90000 --until 2:1 --hash-every 1500 --data " +
        TALVESK_GAME_DIR + " --save-root " + saveRoot + " 2>/dev/null";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char line[4096];
    while (std::fgets(line, sizeof line, pipe)) out += line;
    pclose(pipe);
    return out;
}
}  // namespace

// One test per level, so that each fits the time limit of a test under the sanitizers.
class PlaytestChapter5 : public ::testing::TestWithParam<int> {};

TEST_P(PlaytestChapter5, FightsAllSeventeenPhasesTheSameWayTwice) {
    if (!std::filesystem::exists(std::string(TALVESK_BUILD_DIR) + "/playtest"))
        FAIL() << "the harness is not built";
    const int level = GetParam();
    std::string a = harnessOutput(level, std::to_string(level) + "a");
    ASSERT_FALSE(a.empty());
    if (kHarnessRunsTwice) {
        EXPECT_EQ(HarnessOutputWithoutTimings(a),
                  HarnessOutputWithoutTimings(harnessOutput(level, std::to_string(level) + "b")));
    }
    std::string last = a.substr(a.rfind('{'));
    EXPECT_NE(last.find("\"bossPhasesFought\":17"), std::string::npos) << last;
    // The chapter's end leads to the ending comic, where the run stops.
    EXPECT_NE(last.find("\"scene\":2,"), std::string::npos) << last;
    EXPECT_NE(last.find("\"samples\":"), std::string::npos) << last;
    EXPECT_EQ(last.find("\"samples\":0,"), std::string::npos) << last;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, PlaytestChapter5, ::testing::Values(0, 1, 2));
