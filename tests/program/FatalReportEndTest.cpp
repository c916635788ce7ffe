// The fatal-error report met in a running game is the program's end, whatever ends its screen: the display
// going away or a quit signal while it shows ends the program with the report's code 99, and neither the
// progress nor the statistics are written (the error text is). The game runs in a real window on its own
// X server (Xvfb), which the test's process starts and ends; the report runs in a death-test child.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>

#include "app/FatalError.h"
#include "app/SavedData.h"
#include "kit/file.h"
#include "kit/shell.h"
#include "program/App.h"
#include "tools/ChildProcess.h"

namespace fs = std::filesystem;

namespace fatal_report_end_test {

namespace {

enum class Ending { DisplayLost, Sigterm };

struct EndCase {
    const char* name;
    Ending ending;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

// The X server the test's process started, handed to its death-test child: "display pid".
constexpr const char* SERVER_ENV = "TALVESK_TEST_FATAL_END_SERVER";
constexpr int LIMIT_MS = 60000;

// In the child: the game in a window, a few frames, then the report; a watcher ends the report's screen
// once the report is up (its file is written before its screen's loop starts).
[[noreturn]] void reportInARunningGame(const std::string& display, pid_t server, const std::string& root,
                                       Ending ending) {
    setenv("DISPLAY", (":" + display).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    unsetenv("TALVESK_HEADLESS");
    setenv("TALVESK_SAVE_ROOT", root.c_str(), 1);
    kit::SetDataRoot(TALVESK_GAME_DIR);
    App app;
    if (app.isInitFailed()) _exit(3);
    app.startLoop();
    for (int i = 0; i < 10; i++)
        if (!app.runPass()) _exit(4);
    SavedData::getInstance().highScore[1][0] = 4321;  // progress a save would write
    const std::string errorFile = kit::Cp932ToUtf8(fatalErrorFilePath());
    std::thread([errorFile, server, ending] {
        for (int waited = 0; !fs::exists(errorFile); waited += 10) {
            if (waited > LIMIT_MS) _exit(5);
            usleep(10000);
        }
        usleep(300000);  // some frames of the report's screen
        if (ending == Ending::DisplayLost) {
            kill(server, SIGKILL);
        } else {
            kill(getpid(), SIGTERM);
        }
        usleep(LIMIT_MS * 1000);
        _exit(6);  // the report's screen did not end
    }).detach();
    reportFatalError("テストの異常", "FatalReportEnd::run", 7);
}

class FatalReportEnd : public ::testing::TestWithParam<EndCase> {
  protected:
    void SetUp() override {
        root = std::string(std::getenv("TALVESK_SAVE_ROOT")) + "/fatal-end-" + GetParam().name;
        if (const char* server = std::getenv(SERVER_ENV)) {  // the death-test child
            std::istringstream(server) >> display >> serverPid;
            return;
        }
        std::string xvfb = findXvfb();
        if (xvfb.empty()) GTEST_SKIP() << "no Xvfb";
        display = startXvfb(xvfb, serverPid, LIMIT_MS);
        ASSERT_FALSE(display.empty()) << "Xvfb did not start";
        setenv(SERVER_ENV, (display + " " + std::to_string(serverPid)).c_str(), 1);
        fs::remove_all(root);
        fs::create_directories(saved());
        // A window, so that no start-up question is asked.
        std::ofstream(saved() + "Config.dat", std::ios::binary) << "GROUP_WINDOW_MODE,WINDOW_MODE_WINDOW\r\n";
    }
    void TearDown() override {
        unsetenv(SERVER_ENV);
        killAndReap(serverPid);
        fs::remove_all(root);
    }
    std::string saved() const { return root + "/Kestrune/Talvesk/SavedData/"; }

    std::string root, display;
    pid_t serverPid = -1;
};

}  // namespace

TEST_P(FatalReportEnd, EndsWithTheReportsCodeAndWritesNoProgress) {
    const EndCase& c = GetParam();
    EXPECT_EXIT(reportInARunningGame(display, serverPid, root, c.ending), ::testing::ExitedWithCode(99), "");

    EXPECT_FALSE(fs::exists(saved() + "SavedData.dat"));
    EXPECT_FALSE(fs::exists(saved() + "SavedDataBarrage.dat"));
    const std::string ownRoot = std::getenv("TALVESK_SAVE_ROOT");
    setenv("TALVESK_SAVE_ROOT", root.c_str(), 1);
    const std::string errorFile = kit::Cp932ToUtf8(fatalErrorFilePath());
    setenv("TALVESK_SAVE_ROOT", ownRoot.c_str(), 1);
    std::ifstream in(errorFile, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    EXPECT_NE(text.find("\nFatalReportEnd::run(7) ver"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(DisplayLossAndSigterm, FatalReportEnd,
                         ::testing::Values(EndCase{"display_lost", Ending::DisplayLost},
                                           EndCase{"sigterm", Ending::Sigterm}),
                         [](const ::testing::TestParamInfo<EndCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace fatal_report_end_test
