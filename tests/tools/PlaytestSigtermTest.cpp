// The harness on the gl backend with a window on a real X server (Xvfb): SIGTERM ends the frame loop of
// the game, the stage editor and the model test scene as when the window is closed; the game writes its
// progress, the editor and the model test write none. The harness prints a line per frame; its first line
// says that frames run, so the signal is sent only then.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tools/ChildProcess.h"

namespace playtest_sigterm_test {

namespace {

struct SigtermCase {
    const char* name;
    const char* start;
};

class PlaytestSigterm : public ::testing::TestWithParam<SigtermCase> {
  protected:
    void SetUp() override {
        xvfb = findXvfb();
        if (xvfb.empty()) GTEST_SKIP() << "no Xvfb";
        if (!std::filesystem::exists(std::string(TALVESK_BUILD_DIR) + "/playtest"))
            FAIL() << "the harness is not built";
        folder = std::string(std::getenv("TALVESK_SAVE_ROOT")) + "/sigterm-" + GetParam().name;
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        harness.stop();
        killAndReap(server);
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }

    std::string xvfb, folder;
    pid_t server = -1;
    Child harness;
};

constexpr int LIMIT_MS = 120000;  // only a guard against a program that never ends

}  // namespace

TEST_P(PlaytestSigterm, EndsLikeAClosedWindowAndOnlyTheGameWritesTheProgress) {
    const SigtermCase& c = GetParam();
    std::string display = startXvfb(xvfb, server, LIMIT_MS);
    ASSERT_GT(server, 0);
    ASSERT_FALSE(display.empty()) << "Xvfb did not start";

    harness = spawnPiped(
        {std::string(TALVESK_BUILD_DIR) + "/playtest", "--backend", "gl", "--start", c.start, "--frames",
         "100000000", "--hash-every", "1", "--data", TALVESK_GAME_DIR, "--save-root", folder + "/saves"},
        {"DISPLAY=:" + display, "SDL_VIDEODRIVER=x11", "TALVESK_HEADLESS=1", "SDL_AUDIODRIVER=dummy"},
        folder);
    ASSERT_GT(harness.pid, 0);
    std::string line;
    ASSERT_TRUE(readLine(harness.out, line, LIMIT_MS)) << "no frame ran";

    ASSERT_EQ(kill(harness.pid, SIGTERM), 0);
    std::string last;
    while (readLine(harness.out, line, LIMIT_MS)) last = line;
    int exitCode = harness.wait();

    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(last.find("\"ended\":true"), std::string::npos) << last;
    const std::string saved = folder + "/saves/Kestrune/Talvesk/SavedData/";
    const bool game = std::string(c.start) == "logo";
    EXPECT_EQ(std::filesystem::exists(saved + "SavedData.dat"), game);
    EXPECT_EQ(std::filesystem::exists(saved + "SavedDataBarrage.dat"), game);
    EXPECT_FALSE(std::filesystem::exists(folder + "/edit_stage_model.txt"));
}

INSTANTIATE_TEST_SUITE_P(GameEditorAndModelTest, PlaytestSigterm,
                         ::testing::Values(SigtermCase{"game", "logo"}, SigtermCase{"editor", "editor"},
                                           SigtermCase{"modeltest", "modeltest"}),
                         [](const ::testing::TestParamInfo<SigtermCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace playtest_sigterm_test
