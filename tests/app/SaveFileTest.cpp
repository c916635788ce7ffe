// The save writer with more than one writer of a file: each write has a temporary file of its own, so the
// file on disk is always one writer's whole file (the one that renamed last), and nothing is left over.
#include <gmock/gmock.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "SaveFolderFixture.h"
#include "app/GameData.h"
#include "app/SaveFile.h"
#include "app/SavedData.h"

namespace fs = std::filesystem;

namespace save_file_test {

namespace {
const char FILE_NAME[] = "SavedData/SavedData.dat";

class SaveFileTest : public SaveFolderTest {
  protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        SavedData::getInstance().reset();
        GameData::getInstance().setMoney(0);
        SaveFile::beforeChunk = nullptr;
        SaveFile::atStep = nullptr;
    }
    void TearDown() override {
        SaveFile::beforeChunk = nullptr;
        SaveFile::atStep = nullptr;
        SavedData::getInstance().reset();
        GameData::getInstance().setMoney(0);
        SaveFolderTest::TearDown();
    }
    // The names in the save folder, in order.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& entry : fs::directory_iterator(folder)) out.push_back(entry.path().filename());
        std::sort(out.begin(), out.end());
        return out;
    }
};

// Bytes of `size` that say which writer made them and where each byte lies.
std::vector<uint8_t> patternOf(char writer, size_t size) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; i++) bytes[i] = uint8_t(writer + (i / 1024) * 16 + i % 7);
    return bytes;
}

// A second writer of the same file starts and finishes while the first is halfway through.
const std::vector<uint8_t> FIRST = patternOf('A', 4000), SECOND = patternOf('b', 2600);
std::string g_target;
int g_secondWrites = 0;
SaveFile::WriteResult g_secondResult = SaveFile::WriteResult::OpenFailed;

void writeSecondAtTheSecondChunk(size_t written, size_t total) {
    if (total != FIRST.size() || written != 1024) return;
    g_secondWrites++;
    g_secondResult = SaveFile::write(g_target, SECOND.data(), SECOND.size());
}
}  // namespace

TEST_F(SaveFileTest, AWriteOverlappedByAnotherLeavesTheWholeFileOfTheLastRename) {
    g_target = getSaveFolderPath() + FILE_NAME;
    g_secondWrites = 0;
    SaveFile::beforeChunk = writeSecondAtTheSecondChunk;
    EXPECT_EQ(SaveFile::write(g_target, FIRST.data(), FIRST.size()), SaveFile::WriteResult::Ok);
    EXPECT_EQ(g_secondWrites, 1);
    EXPECT_EQ(g_secondResult, SaveFile::WriteResult::Ok);
    EXPECT_EQ(readBytes(FILE_NAME), FIRST);  // renamed last, whole
    EXPECT_THAT(names(), ::testing::ElementsAre("SavedData.dat"));
}

// The temporary file lies beside the target, under the target's name and six characters of its own.
TEST_F(SaveFileTest, TheTemporaryFileIsBesideTheTargetUnderANameOfItsOwn) {
    writeBytes(FILE_NAME, {1, 2, 3});
    std::vector<std::vector<std::string>> seen;
    static std::vector<std::vector<std::string>>* seenBy;
    static fs::path watched;
    seenBy = &seen;
    watched = folder;
    SaveFile::beforeChunk = [](size_t, size_t) {
        std::vector<std::string> now;
        for (const auto& entry : fs::directory_iterator(watched)) now.push_back(entry.path().filename());
        std::sort(now.begin(), now.end());
        seenBy->push_back(now);
    };
    const std::string target = getSaveFolderPath() + FILE_NAME;
    ASSERT_EQ(SaveFile::write(target, FIRST.data(), 10), SaveFile::WriteResult::Ok);
    ASSERT_EQ(SaveFile::write(target, FIRST.data(), 10), SaveFile::WriteResult::Ok);
    ASSERT_EQ(seen.size(), 2u);
    const std::regex temporary(R"(SavedData\.dat\.[A-Za-z0-9]{6})");
    std::string names[2];
    for (int i = 0; i < 2; i++) {
        ASSERT_EQ(seen[i].size(), 2u);
        EXPECT_EQ(seen[i][0], "SavedData.dat");  // the old file stays in place meanwhile
        EXPECT_TRUE(std::regex_match(seen[i][1], temporary)) << seen[i][1];
        names[i] = seen[i][1];
    }
    EXPECT_NE(names[0], names[1]);
    EXPECT_THAT(this->names(), ::testing::ElementsAre("SavedData.dat"));
}

// Failures leave the target as it was and no temporary file: a write that the file-size limit stops
// halfway (as a full disk), and a finished copy that cannot take the target's place.
TEST_F(SaveFileTest, AFailedWriteLeavesTheTargetAndNoTemporaryFile) {
    const std::vector<uint8_t> old = {9, 8, 7};
    writeBytes(FILE_NAME, old);
    const std::string target = getSaveFolderPath() + FILE_NAME;
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{2048, 2048};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
        _exit(SaveFile::write(target, FIRST.data(), FIRST.size()) == SaveFile::WriteResult::WriteFailed ? 0
                                                                                                        : 4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(readBytes(FILE_NAME), old);
    EXPECT_THAT(names(), ::testing::ElementsAre("SavedData.dat"));

    const std::string other = getSaveFolderPath() + "SavedData/Other.dat";
    fs::create_directories(pathOf("SavedData/Other.dat") / "x");
    EXPECT_EQ(SaveFile::write(other, FIRST.data(), FIRST.size()), SaveFile::WriteResult::WriteFailed);
    EXPECT_THAT(names(), ::testing::ElementsAre("Other.dat", "SavedData.dat"));
    EXPECT_TRUE(fs::is_directory(pathOf("SavedData/Other.dat") / "x"));
}

// Two copies of the game saving their progress at the same moment, many times over, while a third reads
// the file: every read finds one writer's whole file, whose digest holds, and neither save fails.
TEST_F(SaveFileTest, TwoProcessesSavingAtOnceLeaveOnlyWholeFiles) {
    constexpr int SAVES = 200;
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    pid_t writers[2];
    for (int w = 0; w < 2; w++) {
        writers[w] = fork();
        ASSERT_GE(writers[w], 0);
        if (writers[w] == 0) {
            close(start[1]);
            char go;
            if (read(start[0], &go, 1) != 0) _exit(3);  // both begin together, when the pipe closes
            // The progress as SavedData::save writes it; a failed write is counted, not fatal, so that
            // every one of the saves is tried.
            SavedData& d = SavedData::getInstance();
            const std::string path = getSaveFolderPath() + FILE_NAME;
            int failed = 0;
            for (int i = 0; i < SAVES; i++) {
                d.playFrames = i;
                d.highScore[2][5] = w + 1;
                for (auto& flag : d.itemOwned) flag = uint8_t(w);
                d.money = 1000000 * (w + 1) + i;
                uint8_t bytes[SavedData::FILE_SIZE];
                if (!d.updateDigest()) _exit(100);
                d.toBytes(bytes);
                if (SaveFile::write(path, bytes, sizeof bytes) != SaveFile::WriteResult::Ok) failed++;
            }
            _exit(failed);
        }
    }
    close(start[0]);
    close(start[1]);

    int reads = 0, torn = 0;
    std::string firstTorn;
    auto check = [&](const std::vector<uint8_t>& bytes) {
        SavedData& d = SavedData::getInstance();
        bool whole = bytes.size() == size_t(SavedData::FILE_SIZE);
        if (whole) {
            d.fromBytes(bytes.data());
            int w = d.highScore[2][5] - 1;
            whole = d.isDigestValid() && (w == 0 || w == 1) && d.money == 1000000 * (w + 1) + d.playFrames;
        }
        if (!whole && torn++ == 0) firstTorn = "a file of " + std::to_string(bytes.size()) + " bytes";
        return whole;
    };
    int ended = 0, status[2] = {-1, -1};
    while (ended < 2) {
        std::vector<uint8_t> bytes;
        if (SaveFile::read(getSaveFolderPath() + FILE_NAME, bytes)) {
            reads++;
            check(bytes);
        }
        for (int w = 0; w < 2; w++)
            if (status[w] == -1 && waitpid(writers[w], &status[w], WNOHANG) == writers[w]) ended++;
    }
    for (int w = 0; w < 2; w++) {
        ASSERT_TRUE(WIFEXITED(status[w])) << "writer " << w << ": " << status[w];
        EXPECT_EQ(WEXITSTATUS(status[w]), 0) << "writer " << w << ": failed saves of " << SAVES;
    }
    EXPECT_EQ(torn, 0) << "of " << reads << " reads; the first: " << firstTorn;
    EXPECT_GT(reads, 0);

    // At the end: the last save of one of the two, whole.
    std::vector<uint8_t> last = readBytes(FILE_NAME);
    ASSERT_TRUE(check(last));
    EXPECT_EQ(SavedData::getInstance().playFrames, SAVES - 1);
    EXPECT_THAT(names(), ::testing::ElementsAre("SavedData.dat"));
}

// A start of the game that sweeps while a writer has made its temporary file but not yet locked it
// cannot tell it from a stray: it removes it, or holds its lock to do so. The writer notices either and
// writes under another name, and its save ends well; a sweep while the writer writes or is about to
// rename (here from the same process) leaves its file alone.
namespace {
struct SweepRace {
    std::string target;
    bool sweepHoldsTheLock = false;
    std::vector<std::string> created;
    int removedBefore = -1, removedWriting = -1, removedRenaming = -1;
    int held = -1;  // the sweep's descriptor of the first file, locked
};
SweepRace g_race;

void sweepAtStep(SaveFile::Step step, const std::string& temporary) {
    if (step == SaveFile::Step::Renaming) {
        g_race.removedRenaming = SaveFile::removeStrayTemporaries({g_race.target});
        return;
    }
    g_race.created.push_back(temporary);
    if (g_race.created.size() == 2 && g_race.held >= 0) {
        // The sweep that held the first file's lock removes it now that the writer has moved on.
        g_race.removedBefore = unlink(g_race.created[0].c_str()) == 0 ? 1 : 0;
        close(g_race.held);
        g_race.held = -1;
    }
    if (g_race.created.size() != 1) return;
    if (!g_race.sweepHoldsTheLock) {
        g_race.removedBefore = SaveFile::removeStrayTemporaries({g_race.target});
        return;
    }
    // A sweep caught between its lock and its removal, as the writer tries its own lock.
    int fd = open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0) {
        g_race.held = fd;
    } else if (fd >= 0) {
        close(fd);
    }
}
}  // namespace

TEST_F(SaveFileTest, ASweepBeforeTheWritersLockMakesItTakeAnotherName) {
    SaveFile::beforeChunk = [](size_t written, size_t) {
        if (written == 1024) g_race.removedWriting = SaveFile::removeStrayTemporaries({g_race.target});
    };
    SaveFile::atStep = sweepAtStep;
    for (bool holds : {false, true}) {
        SCOPED_TRACE(holds ? "the sweep holds the lock" : "the sweep has removed the file");
        g_race = SweepRace();
        g_race.target = getSaveFolderPath() + FILE_NAME;
        g_race.sweepHoldsTheLock = holds;
        const std::vector<uint8_t> bytes = patternOf(holds ? 'h' : 'r', 3000);
        EXPECT_EQ(SaveFile::write(g_race.target, bytes.data(), bytes.size()), SaveFile::WriteResult::Ok);
        EXPECT_EQ(g_race.removedBefore, 1);
        ASSERT_EQ(g_race.created.size(), 2u);
        EXPECT_NE(g_race.created[0], g_race.created[1]);
        EXPECT_EQ(g_race.removedWriting, 0);
        EXPECT_EQ(g_race.removedRenaming, 0);
        EXPECT_EQ(readBytes(FILE_NAME), bytes);
        EXPECT_THAT(names(), ::testing::ElementsAre("SavedData.dat"));
    }
}

}  // namespace save_file_test
