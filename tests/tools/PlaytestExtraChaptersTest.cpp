// The extra chapter (index 5) and the further chapter (index 6) played through by the harness with an
// invincible random player: the extra chapter's boss fights all twenty-five phases and the chapter ends; the
// further chapter's boss fights the two phases of its first encounter, firing nothing, and play runs on;
// the same run twice gives the same digests.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "HarnessTimings.h"

namespace {
std::string harness(int chapter, int level, long frames) {
    std::string saveRoot = std::string(std::getenv("TALVESK_SAVE_ROOT")) + "/playtest-extra-" +
                           std::to_string(chapter) + "-" + std::to_string(level);
    std::filesystem::remove_all(saveRoot);  // no checkpoint from an earlier run
    std::string command = std::string(TALVESK_BUILD_DIR) + "/playtest --start game --chapter " +
                          std::to_string(chapter) + " --level " + std::to_string(level) + " --frames " +
                          std::to_string(frames) +
                          " --invincible --input random:23 --seed 23 --hash-every 5000" + " --save-root " +
                          saveRoot + " --data " + std::string(TALVESK_BUILD_DIR) + "/game" + " 2>/dev/null";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char line[2048];
    while (std::fgets(line, sizeof line, pipe)) out += line;
    pclose(pipe);
    return out;
}

std::string lastLine(const std::string& out) {
    size_t end = out.find_last_not_of('\n');
    if (end == std::string::npos) return "";
    size_t start = out.rfind('\n', end);
    return out.substr(start == std::string::npos ? 0 : start + 1,
                      end - (start == std::string::npos ? 0 : start + 1) + 1);
}

bool harnessBuilt() { return std::filesystem::exists(std::string(TALVESK_BUILD_DIR) + "/playtest"); }
}  // namespace

// One test per level, so that the long runs go side by side.
class PlaytestExtraChapters : public ::testing::TestWithParam<int> {};

TEST_P(PlaytestExtraChapters, TheExtraChapterRunsAllTwentyFivePhasesAndEnds) {
    if (!harnessBuilt()) FAIL() << "the harness is not built";
    const int level = GetParam();
    std::string first = harness(5, level, 120000);
    std::string summary = lastLine(first);
    EXPECT_NE(summary.find("\"bossPhasesFought\":25,"), std::string::npos) << summary;
    // Fifteen spell cards, each either captured or failed.
    int captured = -1, failed = -1;
    size_t at = summary.find("\"spellsCaptured\":");
    ASSERT_NE(at, std::string::npos) << summary;
    std::sscanf(summary.c_str() + at, "\"spellsCaptured\":%d,\"spellsFailed\":%d", &captured, &failed);
    EXPECT_EQ(captured + failed, 15) << summary;
    // The chapter ended: play is no longer the top scene.
    EXPECT_EQ(summary.find("\"scene\":8,"), std::string::npos) << summary;
    if (kHarnessRunsTwice) {
        EXPECT_EQ(HarnessOutputWithoutTimings(first), HarnessOutputWithoutTimings(harness(5, level, 120000)));
    }
}

TEST_P(PlaytestExtraChapters, TheFurtherChapterRunsOnItsBossFiringNothing) {
    if (!harnessBuilt()) FAIL() << "the harness is not built";
    const int level = GetParam();
    std::string first = harness(6, level, 24000);
    std::string summary = lastLine(first);
    EXPECT_NE(summary.find("\"scene\":8,"), std::string::npos) << summary;
    EXPECT_NE(
        summary.find("\"bossEncounter\":1,\"bossPhase\":2,\"bossActive\":false,\"bossPhasesFought\":2,"),
        std::string::npos)
        << summary;
    if (kHarnessRunsTwice) {
        EXPECT_EQ(HarnessOutputWithoutTimings(first), HarnessOutputWithoutTimings(harness(6, level, 24000)));
    }
}

INSTANTIATE_TEST_SUITE_P(EasyAndNormal, PlaytestExtraChapters, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 0 ? "Easy" : "Normal");
                         });
