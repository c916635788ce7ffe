// A small gtest program that the tests of scripts/test-shards.sh and of tests/SkipsFail.h run in place of
// the suite. Its eight tests pass; SHARD_STANDIN names one way for things to go wrong:
//   skip       Standin.Troubled skips, with a reason
//   fail       Standin.Troubled fails
//   exit       the program ends in Standin.Troubled with exit 0, before gtest's summary
//   hang       Standin.Troubled ignores SIGTERM and sleeps (30 s at most, so that a stray one ends by
//              itself); its pid goes to the file SHARD_STANDIN_PID
//   narrow     the program runs one test fewer than it lists, as a filter set behind the runner's back
//   unsharded  every shard runs every test, as a program that ignores the shard variables
//   atexit     the program ends with exit 3 after its tests passed, as on an error found at its end
//   globalskip a global test environment skips in its set-up, so that no test starts
//   fakeend    Standin.Troubled prints the end of a whole passing run of the shard's tests, then leaves
//              with _exit(0), the others of its shard never run
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "SkipsFail.h"

namespace {

std::string mode() {
    const char* m = std::getenv("SHARD_STANDIN");
    return m != nullptr ? m : "";
}

TEST(Standin, Troubled) {
    const std::string m = mode();
    if (m == "skip") GTEST_SKIP() << "the stand-in's reason to skip";
    if (m == "fail") FAIL() << "the stand-in's failure";
    if (m == "exit") std::exit(0);
    if (m == "fakeend") {
        const int count = ::testing::UnitTest::GetInstance()->test_to_run_count();
        std::printf(
            "[       OK ] Standin.Troubled (0 ms)\n[----------] Global test environment tear-down\n"
            "[==========] %d tests from 2 test suites ran. (1 ms total)\n[  PASSED  ] %d tests.\n",
            count, count);
        std::fflush(stdout);
        _exit(0);
    }
    if (m == "hang") {
        signal(SIGTERM, SIG_IGN);
        if (const char* file = std::getenv("SHARD_STANDIN_PID")) std::ofstream(file) << getpid() << "\n";
        for (int i = 0; i < 300; i++) usleep(100000);
    }
}

class SkippingEnvironment : public ::testing::Environment {
    void SetUp() override { GTEST_SKIP() << "the stand-in's global reason to skip"; }
};

TEST(Standin, Quiet1) {}
TEST(Standin, Quiet2) {}
TEST(Standin, Quiet3) {}
TEST(Other, Quiet4) {}
TEST(Other, Quiet5) {}
TEST(Other, Quiet6) {}
TEST(Other, Quiet7) {}

}  // namespace

int main(int argc, char** argv) {
    if (mode() == "unsharded") {
        unsetenv("GTEST_TOTAL_SHARDS");
        unsetenv("GTEST_SHARD_INDEX");
    }
    ::testing::InitGoogleTest(&argc, argv);
    if (mode() == "globalskip") ::testing::AddGlobalTestEnvironment(new SkippingEnvironment);
    testsupport::FailSkipsWhenAsked();
    if (mode() == "narrow" && !GTEST_FLAG_GET(list_tests)) GTEST_FLAG_SET(filter, "-Other.Quiet4");
    int code = RUN_ALL_TESTS();
    return mode() == "atexit" && code == 0 && !GTEST_FLAG_GET(list_tests) ? 3 : code;
}
