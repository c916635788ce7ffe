// Tests leave nothing in TMPDIR: make test runs them with a fresh TMPDIR of their own
// (scripts/fresh-tmpdir.sh) and fails, naming them, when files are left in it. A death test's child
// dies without its destructors, so what it makes must lie where its parent removes it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tools/ChildProcess.h"
#include "TestFiles.h"

extern char** environ;

namespace tmpdirtest {

using testfiles::entriesOf;
using testfiles::readAll;
using ::testing::HasSubstr;
using ::testing::Not;

struct Outcome {
    int exitCode = -1;
    std::string out, err;
};

// Runs `command` with TMPDIR set to `tmpdir` and without gtest's variables of this process (a shard's
// own) or the test process's folder, so that a test program started here makes its own.
Outcome runIn(const std::string& tmpdir, std::vector<std::string> command, const std::string& scratch) {
    std::vector<std::string> args{"env", "-u", "TALVESK_TEST_SAVE_ROOT"};
    for (char** e = environ; *e != nullptr; ++e) {
        std::string var = *e;
        if (var.rfind("GTEST_", 0) == 0 || var.rfind("TESTBRIDGE_", 0) == 0)
            args.insert(args.end(), {"-u", var.substr(0, var.find('='))});
    }
    args.push_back("TMPDIR=" + tmpdir);
    args.insert(args.end(), command.begin(), command.end());
    Outcome r;
    pid_t pid = spawnChild(args, {}, "", toFile(scratch + "/out"), toFile(scratch + "/err"));
    if (pid > 0) r.exitCode = waitExit(pid);
    r.out = readAll(scratch + "/out");
    r.err = readAll(scratch + "/err");
    return r;
}

class Tmpdir : public ::testing::Test {
  protected:
    void SetUp() override {
        scratch = testfiles::freshFolder("tmpdir");
        ASSERT_FALSE(scratch.empty());
        tmp = scratch + "/tmp";
        std::filesystem::create_directory(tmp);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(scratch, ec);
    }
    std::string scratch, tmp;
};

// The command sees an empty TMPDIR of its own in the outer one; what it leaves is named, fails a command
// that passed and keeps a failure's own code; the folder is removed in every case.
TEST_F(Tmpdir, TheFreshTmpdirScriptNamesWhatIsLeftAndFails) {
    const std::string script = std::string(TALVESK_SOURCE_DIR) + "/scripts/fresh-tmpdir.sh";
    struct Case {
        const char* shell;
        int exitCode;
        std::vector<std::string> said, notSaid;
    };
    // Exit 4 unless TMPDIR is empty and inside the outer one.
    const char* checksItsTmpdir =
        "test -z \"$(ls -A \"$TMPDIR\")\" || exit 4; case $TMPDIR in \"$OUTER\"/?*) ;; *) exit 4 ;; esac";
    const char* leavesAFolderAndAFile =
        "mkdir \"$TMPDIR/left folder\" && touch \"$TMPDIR/left folder/inner\" \"$TMPDIR/left-file\"";
    const Case cases[] = {
        {checksItsTmpdir, 0, {}, {"left"}},
        {leavesAFolderAndAFile,
         1,
         {"left what follows in its TMPDIR", "2 at its top", "\n  d left folder\n",
          "\n  f left folder/inner\n", "\n  f left-file\n"},
         {}},
        {"touch \"$TMPDIR/stray\"; exit 3", 3, {"1 at its top", "\n  f stray\n"}, {}},
        {"exit 5", 5, {}, {"left"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shell);
        Outcome r = runIn(tmp, {"OUTER=" + tmp, "bash", script, "sh", "-c", c.shell}, scratch);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.out << r.err;
        for (const std::string& s : c.said) EXPECT_THAT(r.out, HasSubstr(s));
        for (const std::string& s : c.notSaid) EXPECT_THAT(r.out, Not(HasSubstr(s)));
        EXPECT_EQ(entriesOf(tmp), std::set<std::string>{});
    }
}

// Every death test of the suite, run in a test process of its own with an empty TMPDIR: the parent's
// folder and what its children made are gone when it ends.
TEST_F(Tmpdir, DeathTestsLeaveNothingInTmpdir) {
    Outcome r = runIn(tmp,
                      {std::string(TALVESK_BUILD_DIR) + "/talvesk_tests",
                       "--gtest_filter=*DeathTest.*-Tmpdir.*", "--gtest_color=no"},
                      scratch);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_THAT(r.out, HasSubstr("[  PASSED  ]"));
    EXPECT_EQ(entriesOf(tmp), std::set<std::string>{});
}

// The harness makes its own save root, when it is given none, in TMPDIR, and removes it when it ends, by
// a fatal report (exit 99) too. Its output is left unread until the root is seen: the harness, blocked
// writing its digests into the full pipe, cannot have ended before.
TEST_F(Tmpdir, TheHarnessKeepsItsOwnSaveRootInTmpdirAndRemovesIt) {
    const std::string harness = std::string(TALVESK_BUILD_DIR) + "/playtest";
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    pid_t pid = spawnChild({"env", "TMPDIR=" + tmp, harness, "--frames", "3000", "--hash-every", "1"}, {}, "",
                           ChildSink{out[1], ""}, toFile(scratch + "/err"));
    close(out[1]);
    std::set<std::string> seen;
    for (int i = 0; i < 1000 && seen.empty(); i++) {
        seen = entriesOf(tmp);
        if (seen.empty()) usleep(10000);
    }
    char buffer[65536];
    while (read(out[0], buffer, sizeof buffer) > 0) {
    }
    close(out[0]);
    EXPECT_EQ(waitExit(pid), 0) << readAll(scratch + "/err");
    ASSERT_EQ(seen.size(), 1u) << "no save root of the harness in TMPDIR";
    EXPECT_EQ(seen.begin()->rfind("talvesk-playtest-", 0), 0u) << *seen.begin();
    EXPECT_EQ(entriesOf(tmp), std::set<std::string>{});

    // A broken stage file stops the first chapter with a fatal report.
    const std::string data = scratch + "/broken data";
    std::filesystem::create_directories(data + "/dat");
    std::filesystem::create_directories(data + "/dat2/xml/background/01");
    std::ofstream(data + "/dat2/xml/background/01/stage01.xml") << "<Other />";
    Outcome fatal =
        runIn(tmp, {harness, "--start", "game", "--chapter", "0", "--frames", "5", "--data", data}, scratch);
    EXPECT_EQ(fatal.exitCode, 99) << fatal.err;
    EXPECT_THAT(fatal.err, HasSubstr("stage01.xml"));
    EXPECT_EQ(entriesOf(tmp), std::set<std::string>{});
}

}  // namespace tmpdirtest
