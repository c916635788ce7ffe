#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
// The harness's closing summary line for a run straight into chapter 0 without input, the game counter
// set to counter when it is not negative.
std::string summaryAfter(int frames, int counter = -1) {
    std::string saveRoot = std::string(std::getenv("TALVESK_SAVE_ROOT")) + "/playtest-boss-" +
                           std::to_string(frames) + "-" + std::to_string(counter);  // fresh: no checkpoint
    std::string command = std::string(TALVESK_BUILD_DIR) +
                          "/playtest --start game --chapter 0 --level 0 --frames " + std::to_string(frames) +
                          (counter >= 0 ? " --counter " + std::to_string(counter) : std::string()) +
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
    if (!std::filesystem::exists(std::string(TALVESK_BUILD_DIR) + "/playtest"))
        FAIL() << "the harness is not built";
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

// With the counter set past encounters, those never come and the next one is fought as itself: chapter 0's
// encounters start at frames 2150, 3700 and 6120; the 2nd fights phase 1, the 3rd phases 2 to 5.
TEST(PlaytestBoss, CounterSetLaterFightsTheNextEncounterAsItself) {
    if (!std::filesystem::exists(std::string(TALVESK_BUILD_DIR) + "/playtest"))
        FAIL() << "the harness is not built";
    struct Case {
        int counter, frames;
        const char* expected;
    };
    const Case cases[] = {
        {6000, 300, "\"bossEncounter\":2,\"bossPhase\":2,\"bossActive\":true,"},
        {3000, 1000, "\"bossEncounter\":1,\"bossPhase\":1,\"bossActive\":true,\"bossPhasesFought\":1,"},
    };
    for (const Case& c : cases) {
        std::string summary = summaryAfter(c.frames, c.counter);
        EXPECT_NE(summary.find(c.expected), std::string::npos)
            << "--counter " << c.counter << ": " << summary;
    }
}
}  // namespace
