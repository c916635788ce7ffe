#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "HarnessTimings.h"

namespace {

struct HarnessRun {
    int exitCode = -1;
    std::string lastLine;
};

// Runs the harness binary built next to the tests, in `folder` when one is given; its standard error is
// dropped.
HarnessRun runPlaytest(const std::string& args, const std::string& folder = "") {
    HarnessRun run;
    std::string saveRoot = std::string(std::getenv("TALVESK_SAVE_ROOT")) + "/playtest";
    std::string command = (folder.empty() ? "" : "cd '" + folder + "' && ") + std::string(TALVESK_BUILD_DIR) +
                          "/playtest " + args + " --save-root " + saveRoot + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char line[1024];
    while (std::fgets(line, sizeof line, pipe)) run.lastLine = line;
    int status = pclose(pipe);
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    return run;
}

class Playtest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::string(TALVESK_BUILD_DIR) + "/playtest"))
            FAIL() << "the harness is not built";
    }
};

}  // namespace

TEST_F(Playtest, RunsFromTheLogoToTheTitleMenuAndReportsJson) {
    HarnessRun run = runPlaytest("--backend null --frames 400 --seed 7");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.lastLine.find("\"frames\":400,"), std::string::npos) << run.lastLine;
    EXPECT_NE(run.lastLine.find("\"scene\":9,"), std::string::npos) << run.lastLine;
    EXPECT_NE(run.lastLine.find("\"hash\":\""), std::string::npos) << run.lastLine;
    EXPECT_NE(run.lastLine.find("\"cpuMsMedian\":"), std::string::npos) << run.lastLine;

    HarnessRun again = runPlaytest("--backend null --frames 400 --seed 7");
    EXPECT_EQ(HarnessOutputWithoutTimings(again.lastLine), HarnessOutputWithoutTimings(run.lastLine));
    HarnessRun logo = runPlaytest("--backend null --frames 100 --seed 7");
    EXPECT_NE(logo.lastLine.find("\"scene\":0,"), std::string::npos) << logo.lastLine;
    EXPECT_NE(logo.lastLine, run.lastLine);
}

// The frame figures: the fill figure (and the frame that had the most) is the same on both backends; draw
// calls are counted on gl only.
TEST_F(Playtest, FillFigureIsTheSameOnBothBackends) {
    std::string args =
        std::string("--start game --chapter 1 --level 2 --input random:3 --frames 40 --data ") +
        TALVESK_GAME_DIR;
    HarnessRun null = runPlaytest("--backend null " + args);
    HarnessRun gl = runPlaytest("--backend gl " + args);
    ASSERT_EQ(null.exitCode, 0);
    ASSERT_EQ(gl.exitCode, 0);
    auto field = [](const std::string& line, const char* name) {
        size_t at = line.find(std::string("\"") + name + "\":");
        return at == std::string::npos ? std::string() : line.substr(at, line.find_first_of(",}", at) - at);
    };
    std::string fill = field(null.lastLine, "fillMpxWorst");
    ASSERT_FALSE(fill.empty()) << null.lastLine;
    EXPECT_GT(std::atof(fill.c_str() + fill.find(':') + 1), 1.0) << "the background alone covers the screen";
    EXPECT_EQ(field(gl.lastLine, "fillMpxWorst"), fill) << gl.lastLine;
    EXPECT_EQ(field(gl.lastLine, "fillWorstFrame"), field(null.lastLine, "fillWorstFrame"));
    EXPECT_FALSE(field(gl.lastLine, "drawCallsMedian").empty()) << gl.lastLine;
    EXPECT_TRUE(field(null.lastLine, "drawCallsMedian").empty()) << null.lastLine;
}

TEST_F(Playtest, AFailedScreenshotOrABadOptionIsAFailure) {
    // The null backend has no pixels: its screenshots fail.
    EXPECT_EQ(runPlaytest("--backend null --frames 5 --seed 1 --screenshot 3:/dev/null/x.png").exitCode, 1);
    EXPECT_EQ(runPlaytest("--backend null --frames 5 --seed 1 --screenshot 9:/tmp/never.png").exitCode, 1);
    EXPECT_EQ(runPlaytest("--backend vulkan --frames 5 --seed 1").exitCode, 2);
    EXPECT_EQ(runPlaytest("--backend null --frames -3 --seed 1").exitCode, 2);
    EXPECT_EQ(runPlaytest("--backend null --seed 1").exitCode, 2);
    // Each chapter's boss has its own phases: the last one runs, one more is refused.
    const std::string data = std::string(" --data ") + TALVESK_GAME_DIR;
    EXPECT_EQ(runPlaytest("--start game --chapter 0 --spell 5 --frames 5" + data).exitCode, 0);
    EXPECT_EQ(runPlaytest("--start game --chapter 0 --spell 6 --frames 5" + data).exitCode, 2);
    EXPECT_EQ(runPlaytest("--start game --chapter 6 --spell 4 --frames 5" + data).exitCode, 0);
    EXPECT_EQ(runPlaytest("--start game --chapter 6 --spell 19 --frames 5" + data).exitCode, 2);
    EXPECT_EQ(runPlaytest("--spell 6 --chapter 0 --frames 5" + data).exitCode, 2) << "in any order";
}

// Without --data the harness takes the data set as the game does: a dat/ in the working folder that is not
// the data set is passed over for the build's (whose background fills the screen). A --data folder that
// does not exist is a bad option.
TEST_F(Playtest, WithoutDataItTakesTheDataSetAsTheGameDoes) {
    const std::string folder = std::string(std::getenv("TALVESK_SAVE_ROOT")) + "/playtest-stray-dat";
    std::filesystem::create_directories(folder + "/dat");
    HarnessRun run = runPlaytest("--start game --chapter 1 --level 2 --frames 40", folder);
    EXPECT_EQ(run.exitCode, 0);
    const size_t at = run.lastLine.find("\"fillMpxWorst\":");
    ASSERT_NE(at, std::string::npos) << run.lastLine;
    EXPECT_GT(std::atof(run.lastLine.c_str() + at + 15), 1.0) << run.lastLine;
    EXPECT_EQ(runPlaytest("--frames 5 --data " + folder + "/none", folder).exitCode, 2);
    std::filesystem::remove_all(folder);
}

namespace {
// A story run from chapter 0 that lasts long enough to clear it: the summary names the chapter and level
// being played at the end, not the ones the run started in.
TEST_F(Playtest, SummaryNamesTheChapterAndLevelPlayedAtTheEnd) {
    std::string data = std::string(" --data ") + TALVESK_GAME_DIR;
    HarnessRun start = runPlaytest("--start game --chapter 2 --level 2 --frames 10" + data);
    EXPECT_NE(start.lastLine.find("\"chapter\":2,\"level\":2,"), std::string::npos) << start.lastLine;
    std::filesystem::remove_all(std::string(std::getenv("TALVESK_SAVE_ROOT")) + "/playtest");
    HarnessRun story =
        runPlaytest("--start game --chapter 0 --level 0 --input random:7 --invincible --frames 30000" + data);
    EXPECT_NE(story.lastLine.find("\"scene\":8,\"depth\":1,\"chapter\":1,\"level\":0,"), std::string::npos)
        << story.lastLine;
    HarnessRun logo = runPlaytest("--frames 20" + data);
    EXPECT_NE(logo.lastLine.find("\"chapter\":-1,\"level\":-1,"), std::string::npos) << logo.lastLine;
}
}  // namespace
