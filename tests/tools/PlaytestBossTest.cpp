#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
// The harness's closing summary line for a run straight into chapter 0 without input.
std::string summaryAfter(int frames) {
    std::string saveRoot = std::string(std::getenv("TALVESK_SAVE_ROOT")) + "/playtest-boss-" +
                           std::to_string(frames);  // fresh: no checkpoint
    std::string command = std::string(TALVESK_BUILD_DIR) +
                          "/playtest --start game --chapter 0 --level 0 --frames " + std::to_string(frames) +
                          " --invincible --seed 3 --save-root " + saveRoot + " --data " +
                          std::string(TALVESK_BUILD_DIR) + "/game 2>/dev/null";
    std::string last;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return last;
    char line[2048];
    while (std::fgets(line, sizeof line, pipe)) last = line;
    pclose(pipe);
    return last;
}

TEST(PlaytestBoss, SummaryFollowsTheEncounters) {
    if (!std::filesystem::exists(std::string(TALVESK_BUILD_DIR) + "/playtest")) GTEST_SKIP() << "no harness";
    // The 1st encounter (frame 2150) is under way and its only phase is being fought.
    std::string during = summaryAfter(2400);
    EXPECT_NE(during.find("\"bossEncounter\":0,\"bossPhase\":0,\"bossActive\":true,\"bossPhasesFought\":1"),
              std::string::npos)
        << during;
    // Nobody shoots: the phase times out after 3000 frames, the boss leaves and waits for the 2nd encounter.
    std::string after = summaryAfter(5600);
    EXPECT_NE(after.find("\"bossEncounter\":1,\"bossPhase\":1,\"bossActive\":false,\"bossPhasesFought\":1,"
                         "\"spellsCaptured\":0,\"spellsFailed\":0"),
              std::string::npos)
        << after;
}
}  // namespace
