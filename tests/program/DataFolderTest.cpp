// The folder the game takes its data set from: the working folder's only when its dat/ holds the data set,
// else the build's game/ beside the program, else the installed one; none of them ends the program at
// start with one line naming where it looked.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "program/DataFolder.h"
#include "tools/ChildProcess.h"

namespace fs = std::filesystem;

namespace datafolder {

// A scratch folder below the test's save root, removed at the end.
struct Scratch {
    std::string path;
    Scratch() {
        std::string pattern = std::string(std::getenv("TALVESK_SAVE_ROOT")) + "/data folder-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~Scratch() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
};

void touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "x";
}

using testfiles::readAll;

TEST(DataFolder, TakesTheFirstFolderThatHoldsTheDataSet) {
    enum Holds { Nothing, EmptyDat, OtherFiles, MarkerAsFolder, DataSet };
    enum Chosen { Work, Game, Installed, None };
    struct Case {
        const char* what;
        Holds work, game, installed;
        Chosen chosen;
    };
    const Case cases[] = {
        {"the working folder's data set first", DataSet, DataSet, DataSet, Work},
        {"an empty dat/ in the working folder", EmptyDat, DataSet, DataSet, Game},
        {"a dat/ of the user's own", OtherFiles, DataSet, Nothing, Game},
        {"a folder where the marker should be", MarkerAsFolder, DataSet, Nothing, Game},
        {"the installed one last", EmptyDat, EmptyDat, DataSet, Installed},
        {"no dat/ in the working folder, no build", Nothing, Nothing, DataSet, Installed},
        {"none anywhere", OtherFiles, EmptyDat, Nothing, None},
    };
    for (const Case& c : cases) {
        Scratch scratch;
        ASSERT_FALSE(scratch.path.empty());
        const fs::path work = scratch.path + "/work", bin = scratch.path + "/bin";
        fs::create_directories(work);
        fs::create_directories(bin);
        auto make = [](const fs::path& folder, Holds holds) {
            if (holds == EmptyDat) fs::create_directories(folder / "dat");
            if (holds == OtherFiles) touch(folder / "dat/notes/todo.txt");
            if (holds == MarkerAsFolder) fs::create_directories(folder / DataFolder::MARKER);
            if (holds == DataSet) touch(folder / DataFolder::MARKER);
        };
        make(work, c.work);
        make(bin / "game", c.game);
        make(scratch.path + "/share/talvesk", c.installed);

        std::string chosen = "unset", problem = "unset";
        bool found =
            DataFolder::choose(work.string(), bin.string() + "/", "../share/talvesk", chosen, problem);
        EXPECT_EQ(found, c.chosen != None) << c.what;
        const std::string expected[] = {"", bin.string() + "/game", scratch.path + "/share/talvesk", ""};
        EXPECT_EQ(chosen, expected[c.chosen]) << c.what;
        if (c.chosen == None) {
            EXPECT_EQ(problem, "the game's data set is missing: no dat/image/board/board.png in " +
                                   work.string() + " (the working folder), " + bin.string() + "/game or " +
                                   scratch.path + "/share/talvesk")
                << c.what;
        } else {
            EXPECT_EQ(problem, "") << c.what;
        }
    }
}

TEST(DataFolder, WithoutItsOwnFolderOnlyTheWorkingFolderCounts) {
    Scratch scratch;
    ASSERT_FALSE(scratch.path.empty());
    std::string chosen, problem;
    EXPECT_FALSE(DataFolder::choose(scratch.path, "", "../share/talvesk", chosen, problem));
    EXPECT_EQ(problem, "the game's data set is missing: no dat/image/board/board.png in " + scratch.path +
                           " (the working folder) or the program's own folder (unknown)");
    touch(scratch.path + "/" + DataFolder::MARKER);
    EXPECT_TRUE(DataFolder::choose(scratch.path, "", "../share/talvesk", chosen, problem));
    EXPECT_EQ(chosen, "");
}

// A copy of the program where no data set is beside it or installed above it, started from a folder with
// nothing, an empty dat/, or a dat/ of the user's own: it ends at start with exit code 1 and one line,
// before it starts the kit or makes its save folder.
TEST(DataFolder, ProgramWithNoDataSetAnywhereEndsAtStartWithOneLine) {
    Scratch scratch;
    ASSERT_FALSE(scratch.path.empty());
    const std::string bin = scratch.path + "/bin", program = bin + "/talvesk";
    fs::create_directories(bin);
    fs::copy_file(std::string(TALVESK_BUILD_DIR) + "/talvesk", program);
    struct Case {
        const char* what;
        std::vector<std::string> folders, files;
    };
    const Case cases[] = {
        {"an empty working folder", {}, {}},
        {"an empty dat/ and dat2/", {"dat", "dat2"}, {}},
        {"a dat/ of the user's own", {}, {"dat/holiday.jpg"}},
    };
    for (const Case& c : cases) {
        const std::string work = scratch.path + "/work", saves = scratch.path + "/saves";
        fs::remove_all(work);
        fs::create_directories(work);
        for (const std::string& folder : c.folders) fs::create_directories(work + "/" + folder);
        for (const std::string& file : c.files) touch(work + "/" + file);

        pid_t pid = spawnChild({program}, {"TALVESK_SAVE_ROOT=" + saves}, work, toFile(scratch.path + "/out"),
                               toFile(scratch.path + "/err"));
        ASSERT_GT(pid, 0);
        // Today it ends at once; a program that runs on (blank) is stopped after a generous while.
        int status = 0, waited = 0;
        while (waitpid(pid, &status, WNOHANG) == 0 && waited < 10000) {
            usleep(20 * 1000);
            waited += 20;
        }
        bool ended = waited < 10000;
        if (!ended) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
        EXPECT_TRUE(ended) << c.what << ": still running after 10 s";
        EXPECT_EQ(exitCodeOf(status), 1) << c.what;
        EXPECT_EQ(readAll(scratch.path + "/err"),
                  "talvesk: the game's data set is missing: no dat/image/board/board.png in " + work +
                      " (the working folder), " + bin + "/game or " + scratch.path + "/share/talvesk\n")
            << c.what;
        EXPECT_EQ(readAll(scratch.path + "/out"), "") << c.what;
        EXPECT_FALSE(fs::exists(saves)) << c.what << ": the kit started";
    }
}

}  // namespace datafolder
