// The shard runner (scripts/test-shards.sh) on a small gtest stand-in (tools/standin/ShardStandIn.cpp): a
// shard passes only when gtest's report of its tests shows every test it was given started and passed. A
// skip (in a test or in a global set-up), an end without the report (even after a printed summary that
// looks whole), shards that did not run the whole list once and a shard past its time limit fail the run
// and name the shard and the tests.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "tools/ChildProcess.h"

extern char** environ;

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const std::string SCRIPT = std::string(TALVESK_SOURCE_DIR) + "/scripts/test-shards.sh";
const std::string STANDIN = std::string(TALVESK_BUILD_DIR) + "/shard_standin";

using testfiles::readAll;

// Seconds on the monotonic clock.
double seconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Whether the process has ended (gone, or a zombie waiting for init to reap it); waits up to 3 s for it.
bool ended(pid_t pid) {
    for (int i = 0; i < 150; i++) {
        if (kill(pid, 0) != 0 && errno == ESRCH) return true;
        std::string stat = readAll("/proc/" + std::to_string(pid) + "/stat");
        size_t close = stat.rfind(')');
        if (close != std::string::npos && stat.compare(close, 3, ") Z") == 0) return true;
        usleep(20000);
    }
    return false;
}

struct ScriptRun {
    int exitCode = -1;  // -1: still running at the time limit, then killed
    double seconds = 0;
    std::string out, err;
};

class ShardScript : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::string(std::getenv("TALVESK_SAVE_ROOT")) + "/shard-script";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Runs `command` with `settings` ("NAME=value") added to the environment, and without gtest's
    // variables (GTEST_, TESTBRIDGE_) of this process (a shard of the suite has its own) or
    // TALVESK_SKIPS_FAIL (make test's); stops waiting after `limitS` seconds.
    ScriptRun runChild(std::vector<std::string> command, const std::vector<std::string>& settings,
                       int limitS = 30) {
        std::vector<std::string> args{"env", "-u", "TALVESK_SKIPS_FAIL"};
        for (char** e = environ; *e != nullptr; ++e) {
            std::string var = *e;
            if (var.rfind("GTEST_", 0) == 0 || var.rfind("TESTBRIDGE_", 0) == 0)
                args.insert(args.end(), {"-u", var.substr(0, var.find('='))});
        }
        args.insert(args.end(), settings.begin(), settings.end());
        args.insert(args.end(), command.begin(), command.end());
        ScriptRun r;
        const double start = seconds();
        pid_t pid = spawnChild(args, {}, "", toFile(folder + "/out"), toFile(folder + "/err"));
        while (pid > 0) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                r.exitCode = exitCodeOf(status);
                break;
            }
            if (seconds() - start > limitS) {
                killAndReap(pid);
                break;
            }
            usleep(20000);
        }
        r.seconds = seconds() - start;
        r.out = readAll(folder + "/out");
        r.err = readAll(folder + "/err");
        return r;
    }

    // The script on the stand-in in `shards` shards.
    ScriptRun run(int shards, const std::vector<std::string>& settings) {
        return runChild({"bash", SCRIPT, STANDIN, std::to_string(shards)}, settings);
    }

    std::string folder;
};

// Eight tests in three shards: gtest deals them out in turn, 3, 3 and 2.
TEST_F(ShardScript, EveryShardShowsWhatItWasGivenAndRan) {
    ScriptRun r = run(3, {});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    for (const char* line :
         {"test-shards: 8 tests in 3 shuffled shards",
          "\nshard 1/3: 3 given, 3 run, 3 passed, 0 skipped, 0 failed (",
          "\nshard 2/3: 3 given, 3 run, 3 passed, 0 skipped, 0 failed (",
          "\nshard 3/3: 2 given, 2 run, 2 passed, 0 skipped, 0 failed (", "\ntest-shards: passed in "}) {
        EXPECT_THAT(r.out, HasSubstr(line));
    }
}

// Standin.Troubled is the first test listed, so it falls to shard 1; shard 2 passes all the while.
TEST_F(ShardScript, ASkipAnEarlyEndAFailureAShortOrDoubleRunOrAnErrorAtTheEndFailsTheRun) {
    struct Case {
        const char* mode;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {"skip",
         {"shard 1/2: 4 given, 4 run, 3 passed, 1 skipped, 0 failed", "shard 1/2: a skipped test fails here",
          "  Standin.Troubled:\n", "the stand-in's reason to skip",
          "shard 2/2: 4 given, 4 run, 4 passed, 0 skipped, 0 failed"}},
        // A skip in a global set-up prints no test at all, and gtest's summary counts every test passed.
        {"globalskip",
         {"shard 1/2: 4 given, 0 run, 0 passed, 0 skipped, 0 failed",
          "shard 1/2 ran 0 of the 4 tests it was given; never started", "\n  Standin.Troubled\n",
          "the stand-in's global reason to skip", "shard 2/2: 4 given, 0 run, 0 passed, 0 skipped, 0 failed",
          "shard 2/2 ran 0 of the 4 tests it was given"}},
        {"exit",
         {"shard 1/2: 4 given, no report of its tests",
          "shard 1/2 ended (exit 0) without gtest's report of its tests", "  Standin.Troubled:\n",
          "shard 2/2: 4 given, 4 run, 4 passed, 0 skipped, 0 failed"}},
        // A printed summary that looks whole is not gtest's report.
        {"fakeend",
         {"shard 1/2: 4 given, no report of its tests",
          "shard 1/2 ended (exit 0) without gtest's report of its tests",
          "(in no test) the end of its output:", "    [  PASSED  ] 4 tests.\n",
          "shard 2/2: 4 given, 4 run, 4 passed, 0 skipped, 0 failed"}},
        {"fail",
         {"shard 1/2: 4 given, 4 run, 3 passed, 0 skipped, 1 failed",
          "shard 1/2 FAILED:", "  Standin.Troubled:\n", "the stand-in's failure",
          "shard 2/2: 4 given, 4 run, 4 passed, 0 skipped, 0 failed"}},
        {"narrow",
         {"shard 1/2: 4 given, 4 run, 4 passed", "shard 2/2: 3 given, 3 run, 3 passed",
          "the shards were given 7 tests between them, the program lists 8",
          "listed, and run by no shard (1):\n  Other.Quiet4\n"}},
        {"unsharded",
         {"shard 1/2: 8 given, 8 run, 8 passed", "shard 2/2: 8 given, 8 run, 8 passed",
          "the shards were given 16 tests between them, the program lists 8",
          "run by more than one shard (8):\n  Other.Quiet4\n  Other.Quiet5\n"}},
        {"atexit",
         {"shard 1/2: 4 given, 4 run, 4 passed, 0 skipped, 0 failed",
          "shard 1/2: exit 3 with 4 of its 4 tests passed",
          "shard 2/2: exit 3 with 4 of its 4 tests passed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ScriptRun r = run(2, {std::string("SHARD_STANDIN=") + c.mode});
        EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
        for (const std::string& s : c.said) EXPECT_THAT(r.out, HasSubstr(s)) << r.err;
        EXPECT_THAT(r.out, HasSubstr("test-shards: FAILED in ")) << r.err;
    }
}

// A filter or shard setting from outside would narrow or split the run, and the listing with it, without
// a word: gtest reads TESTBRIDGE_TEST_ONLY as a filter, and TESTBRIDGE_TEST_RUNNER_FAIL_FAST=1 leaves out
// the tests after a failure.
TEST_F(ShardScript, RefusesGtestSettingsInTheEnvironment) {
    for (const char* setting : {"GTEST_FILTER=Standin.*", "GTEST_TOTAL_SHARDS=2", "GTEST_SHARD_INDEX=1",
                                "GTEST_ALSO_RUN_DISABLED_TESTS=1", "TESTBRIDGE_TEST_ONLY=Standin.*",
                                "TESTBRIDGE_TEST_RUNNER_FAIL_FAST=1"}) {
        SCOPED_TRACE(setting);
        ScriptRun r = run(2, {setting});
        EXPECT_EQ(r.exitCode, 2);
        std::string name = std::string(setting).substr(0, std::string(setting).find('='));
        EXPECT_THAT(r.err, HasSubstr("refusing to run with " + name + " set in the environment"));
        EXPECT_THAT(r.out, Not(HasSubstr("shard ")));
    }
}

// A test that ignores SIGTERM (as one stuck in a loop does under the kit, which takes the first SIGTERM
// as a request to quit) is killed SHARD_GRACE seconds after SHARD_TIMEOUT.
TEST_F(ShardScript, AShardPastItsTimeIsKilledAndNamed) {
    const int limit = 2, grace = 1;
    std::string pidFile = folder + "/standin.pid";
    ScriptRun r = run(2, {"SHARD_STANDIN=hang", "SHARD_TIMEOUT=" + std::to_string(limit),
                          "SHARD_GRACE=" + std::to_string(grace), "SHARD_STANDIN_PID=" + pidFile});
    EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
    EXPECT_GE(r.seconds, limit);
    // The limit and the grace, and a few seconds for starting the stand-in three times on a busy machine.
    EXPECT_LT(r.seconds, limit + grace + 8);
    for (const char* s :
         {"shard 1/2: 4 given, no report of its tests", "shard 1/2 TIMED OUT: still running after 2 s",
          "SIGKILL 1 s later", "  Standin.Troubled:\n",
          "shard 2/2: 4 given, 4 run, 4 passed, 0 skipped, 0 failed"}) {
        EXPECT_THAT(r.out, HasSubstr(s));
    }
    std::string pid = readAll(pidFile);
    ASSERT_FALSE(pid.empty()) << "the stand-in never reached its hanging test";
    EXPECT_TRUE(ended(std::stoi(pid))) << "the stand-in outlived the script";
}

// make test's ctest stage runs each test alone, and ctest takes gtest's skip line for a test that did not
// run and passes. With TALVESK_SKIPS_FAIL=1 the skip is a failure, printed as one, after its reason.
TEST_F(ShardScript, ASkipFailsWhenMakeTestAsks) {
    // Built so that this test's own messages never hold the skip line: ctest would take them for a skip.
    const std::string skipLine = std::string("[  SKIP") + "PED ] Standin.Troubled";
    auto printable = [](std::string text) {
        for (size_t at = text.find("[  SKIP"); at != std::string::npos; at = text.find("[  SKIP", at))
            text.replace(at, 3, "[ ");
        return text;
    };
    const std::vector<std::string> command{STANDIN, "--gtest_filter=Standin.Troubled", "--gtest_color=no"};
    ScriptRun asSkip = runChild(command, {"SHARD_STANDIN=skip"});
    EXPECT_EQ(asSkip.exitCode, 0);
    EXPECT_TRUE(asSkip.out.find(skipLine) != std::string::npos) << printable(asSkip.out);

    ScriptRun asFailure = runChild(command, {"SHARD_STANDIN=skip", "TALVESK_SKIPS_FAIL=1"});
    EXPECT_EQ(asFailure.exitCode, 1);
    EXPECT_TRUE(asFailure.out.find("[  SKIP") == std::string::npos) << printable(asFailure.out);
    for (const char* said : {"the stand-in's reason to skip", "[  FAILED  ] Standin.Troubled"})
        EXPECT_TRUE(asFailure.out.find(said) != std::string::npos) << said << "\n"
                                                                   << printable(asFailure.out);
}

}  // namespace
