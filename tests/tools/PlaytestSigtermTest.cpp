// The harness on the gl backend with a window on a real X server (Xvfb): SIGTERM ends the frame loop of
// the game, the stage editor and the model test scene as when the window is closed, and the progress is
// written. The harness prints a line per frame; its first line says that frames run, so the signal is
// sent only then.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// A child process with its standard output on a pipe.
struct Child {
    pid_t pid = -1;
    int out = -1;
};

Child spawn(const std::vector<std::string>& args, const std::vector<std::string>& env,
            const std::string& folder, int extraFd = -1) {
    Child child;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return child;
    child.pid = fork();
    if (child.pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        int null = open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, STDERR_FILENO);
        close(fds[0]);
        if (extraFd >= 0) fcntl(extraFd, F_SETFD, 0);
        if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(126);
        for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(fds[1]);
    child.out = fds[0];
    return child;
}

// Reads one line; false at the end of the output or when nothing comes within the time limit.
bool readLine(int fd, std::string& line, int limitMs) {
    line.clear();
    char c;
    while (true) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, limitMs) <= 0) return false;
        if (read(fd, &c, 1) != 1) return false;
        if (c == '\n') return true;
        line += c;
    }
}

int waitExit(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string findXvfb() {
    for (const char* dir : {"/usr/bin", "/usr/local/bin"}) {
        std::string path = std::string(dir) + "/Xvfb";
        if (access(path.c_str(), X_OK) == 0) return path;
    }
    return "";
}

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
            GTEST_SKIP() << "no harness";
        folder = std::string(std::getenv("TALVESK_SAVE_ROOT")) + "/sigterm-" + GetParam().name;
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        if (harness.pid > 0) {
            kill(harness.pid, SIGKILL);
            waitExit(harness.pid);
        }
        if (server.pid > 0) {
            kill(server.pid, SIGKILL);
            waitExit(server.pid);
        }
        if (harness.out >= 0) close(harness.out);
        if (server.out >= 0) close(server.out);
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }

    std::string xvfb, folder;
    Child server, harness;
};

constexpr int LIMIT_MS = 120000;  // only a guard against a program that never ends

}  // namespace

TEST_P(PlaytestSigterm, EndsLikeAClosedWindowAndWritesTheProgress) {
    const SigtermCase& c = GetParam();
    // Xvfb picks a free display and writes its number once it takes connections.
    int ready[2];
    ASSERT_EQ(pipe2(ready, O_CLOEXEC), 0);
    server = spawn(
        {xvfb, "-displayfd", std::to_string(ready[1]), "-nolisten", "tcp", "-screen", "0", "1280x960x24"}, {},
        "", ready[1]);
    close(ready[1]);
    ASSERT_GT(server.pid, 0);
    std::string display;
    bool serverUp = readLine(ready[0], display, LIMIT_MS);
    close(ready[0]);
    ASSERT_TRUE(serverUp && !display.empty()) << "Xvfb did not start";

    harness = spawn(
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
    int exitCode = waitExit(harness.pid);
    harness.pid = -1;

    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(last.find("\"ended\":true"), std::string::npos) << last;
    const std::string saved = folder + "/saves/Kestrune/Talvesk/SavedData/";
    EXPECT_TRUE(std::filesystem::exists(saved + "SavedData.dat"));
    EXPECT_TRUE(std::filesystem::exists(saved + "SavedDataBarrage.dat"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/edit_stage_model.txt"));
}

INSTANTIATE_TEST_SUITE_P(GameEditorAndModelTest, PlaytestSigterm,
                         ::testing::Values(SigtermCase{"game", "logo"}, SigtermCase{"editor", "editor"},
                                           SigtermCase{"modeltest", "modeltest"}),
                         [](const ::testing::TestParamInfo<SigtermCase>& info) {
                             return std::string(info.param.name);
                         });
