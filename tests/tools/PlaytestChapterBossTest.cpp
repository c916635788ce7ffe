// A whole boss chapter through the harness: an invincible random player runs chapter index 3 on each level
// until the boss's twelve phases are over and the next chapter has begun, and the same seed gives the same
// digests twice.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "HarnessTimings.h"

namespace playtest_chapter_boss_test {

namespace {
std::string runHarness(const std::string& args) {
    std::string command = std::string(TALVESK_BUILD_DIR) + "/playtest " + args + " 2>/dev/null";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char line[2048];
    while (std::fgets(line, sizeof line, pipe)) out += line;
    pclose(pipe);
    return out;
}

class PlaytestChapter3Boss : public ::testing::TestWithParam<int> {};

TEST_P(PlaytestChapter3Boss, FightsAllTwelvePhasesTheSameWayTwice) {
    if (!std::filesystem::exists(std::string(TALVESK_BUILD_DIR) + "/playtest"))
        FAIL() << "the harness is not built";
    const int level = GetParam();
    // By frame 44500 the third encounter's survival card has run out and the next chapter has started, its
    // boss not yet on the field.
    const std::string args = "--start game --chapter 3 --level " + std::to_string(level) +
                             " --input random:5 --invincible --frames 44500 --hash-every 500 --data " +
                             std::string(TALVESK_BUILD_DIR) + "/game";
    std::string first = runHarness(args);
    ASSERT_FALSE(first.empty());
    std::string last = first.substr(first.rfind('{'));
    EXPECT_NE(last.find("\"bossEncounter\":0,\"bossPhase\":0,\"bossActive\":false,\"bossPhasesFought\":12,"),
              std::string::npos)
        << last;
    // Its six spell cards all ended, with or without a bomb.
    int captured = -1, failed = -1;
    size_t at = last.find("\"spellsCaptured\":");
    ASSERT_NE(at, std::string::npos) << last;
    ASSERT_EQ(std::sscanf(last.c_str() + at, "\"spellsCaptured\":%d,\"spellsFailed\":%d", &captured, &failed),
              2);
    EXPECT_EQ(captured + failed, 6) << last;
    EXPECT_NE(first.find("{\"frame\":44500,"), std::string::npos);
    if (kHarnessRunsTwice) {
        EXPECT_EQ(HarnessOutputWithoutTimings(runHarness(args)), HarnessOutputWithoutTimings(first));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, PlaytestChapter3Boss, ::testing::Values(0, 1, 2));
}  // namespace

}  // namespace playtest_chapter_boss_test
