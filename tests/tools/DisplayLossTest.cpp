// The game in a real window on its own X server (Xvfb) loses its display: the server is killed while the
// game's frame loop is about to sleep between two frames, so the next call to reach the display is the
// GL driver's query of the window's size as the frame is shown. The program must end with exit code 0:
// at the logo, where the progress and the statistics must reach the disk whole, and in the stage editor
// and the model test scene (whose frame the driver once crashed on while saves were being written),
// which write no progress. A SIGPIPE, which a write to the dead server's socket raises, must not end it
// either.
//
// The moment is exact: the game's main thread is traced until it enters the frame-pacing sleep (the
// kit's only sleep, made once per frame by the frame loop), held there while the server is killed,
// then let go.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "tools/ChildProcess.h"

namespace {

// Traces the main thread of `pid` until it enters its `count`-th sleep; false if it ended first (then
// `ended` holds its exit code).
bool holdAtSleep(pid_t pid, int count, int& ended) {
    if (ptrace(PTRACE_SEIZE, pid, nullptr, reinterpret_cast<void*>(PTRACE_O_TRACESYSGOOD)) != 0) return false;
    if (ptrace(PTRACE_INTERRUPT, pid, nullptr, nullptr) != 0) return false;
    int status = 0;
    int seen = 0;
    while (waitpid(pid, &status, __WALL) == pid) {
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            ended = exitCodeOf(status);
            return false;
        }
        int signal = 0;
        if (WSTOPSIG(status) == (SIGTRAP | 0x80)) {
            user_regs_struct regs{};
            ptrace(PTRACE_GETREGS, pid, nullptr, &regs);
            bool entering = static_cast<long>(regs.rax) == -ENOSYS;
            bool sleeping = regs.orig_rax == SYS_clock_nanosleep || regs.orig_rax == SYS_nanosleep;
            if (entering && sleeping && ++seen == count) return true;
        } else if (status >> 16 == 0 && WSTOPSIG(status) != SIGTRAP) {
            signal = WSTOPSIG(status);  // a signal for the game: pass it on
        }
        ptrace(PTRACE_SYSCALL, pid, nullptr, reinterpret_cast<void*>(static_cast<long>(signal)));
    }
    return false;
}

struct LossCase {
    const char* name;
    const char* option;  // the game's command-line option, "" for the logo (the game: it saves)
    bool sigpipe;        // a SIGPIPE comes before the loss
};

void PrintTo(const LossCase& c, std::ostream* os) { *os << c.name; }

class DisplayLoss : public ::testing::TestWithParam<LossCase> {
  protected:
    void SetUp() override {
        xvfb = findXvfb();
        if (xvfb.empty()) GTEST_SKIP() << "no Xvfb";
        folder = std::string(std::getenv("TALVESK_SAVE_ROOT")) + "/displayloss-" + GetParam().name;
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(saved());
        // A window, so that no start-up question is asked.
        std::ofstream(saved() + "Config.dat", std::ios::binary) << "GROUP_WINDOW_MODE,WINDOW_MODE_WINDOW\r\n";
    }
    void TearDown() override {
        killAndReap(game);
        killAndReap(server);
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }
    std::string saved() const { return folder + "/saves/Kestrune/Talvesk/SavedData/"; }

    std::string xvfb, folder;
    pid_t server = -1, game = -1;
};

constexpr int LIMIT_MS = 120000;

}  // namespace

TEST_P(DisplayLoss, EndsWithExitCodeZeroAndTheGamesProgressWhole) {
    const LossCase& c = GetParam();
    std::string display = startXvfb(xvfb, server, LIMIT_MS);
    ASSERT_FALSE(display.empty()) << "Xvfb did not start";

    std::vector<std::string> args = {std::string(TALVESK_BUILD_DIR) + "/talvesk"};
    if (*c.option != '\0') args.push_back(c.option);
    game = spawnChild(args,
                      {"DISPLAY=:" + display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                       "TALVESK_SAVE_ROOT=" + folder + "/saves"},
                      folder);
    ASSERT_GT(game, 0);

    int ended = -1;
    ASSERT_TRUE(holdAtSleep(game, 30, ended))
        << "the game ended (exit " << ended << ") before its frames ran";
    if (c.sigpipe) kill(game, SIGPIPE);
    killAndReap(server);
    ptrace(PTRACE_DETACH, game, nullptr, nullptr);  // fails when a signal has already ended it
    int exitCode = waitExit(game);
    game = -1;

    EXPECT_EQ(exitCode, 0);
    const bool game = *c.option == '\0';
    EXPECT_EQ(std::filesystem::exists(saved() + "SavedData.dat"), game);
    EXPECT_EQ(std::filesystem::exists(saved() + "SavedDataBarrage.dat"), game);
    for (const auto& entry : std::filesystem::directory_iterator(saved()))
        EXPECT_EQ(entry.path().extension(), ".dat") << entry.path();
    if (!game) return;
    // Whole: the next start reads both and checks their digests (a bad one stops it with exit code 99).
    pid_t check = spawnChild({std::string(TALVESK_BUILD_DIR) + "/playtest", "--frames", "2", "--save-root",
                              folder + "/saves", "--data", TALVESK_GAME_DIR},
                             {}, folder);
    EXPECT_EQ(waitExit(check), 0);
}

INSTANTIATE_TEST_SUITE_P(GameEditorAndModelTest, DisplayLoss,
                         ::testing::Values(LossCase{"game", "", false}, LossCase{"editor", "--editor", false},
                                           LossCase{"modeltest", "--model-test", false},
                                           LossCase{"modeltest_sigpipe", "--model-test", true}),
                         [](const ::testing::TestParamInfo<LossCase>& info) {
                             return std::string(info.param.name);
                         });
