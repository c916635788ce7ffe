// A start of the game clears the temporary files that saves cut short (a kill, a power cut) left beside
// the save files, and keeps the one that another running copy of the game is writing at that moment.
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "app/ChapterData.h"
#include "app/ConfigData.h"
#include "app/FatalError.h"
#include "app/Helpers.h"
#include "app/Pad.h"
#include "app/SaveFile.h"
#include "app/SavedBarrageData.h"
#include "app/SavedData.h"
#include "app/SelectedData.h"
#include "kit/kit.h"
#include "kit/shell.h"
#include "program/App.h"

namespace app_save_sweep_test {

namespace fs = std::filesystem;

namespace {

class AppSaveSweep : public ::testing::Test {
  protected:
    void SetUp() override {
        outerRoot = std::getenv("TALVESK_SAVE_ROOT");
        root = outerRoot + "/sweep";
        fs::remove_all(root);
        fs::create_directories(root);
        setenv("TALVESK_SAVE_ROOT", root.c_str(), 1);
        savedData = kit::Cp932ToUtf8(getSaveFolderPath() + "SavedData");
        fs::create_directories(savedData);
        oldDataRoot = kit::DataRoot();
        kit::SetDataRoot(TALVESK_GAME_DIR);
        SaveFile::beforeChunk = nullptr;
        SavedData::getInstance().reset();
    }
    void TearDown() override {
        for (pid_t child : children) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
        SaveFile::beforeChunk = nullptr;
        SavedData::getInstance().reset();
        kit::SetDataRoot(oldDataRoot);
        setenv("TALVESK_SAVE_ROOT", outerRoot.c_str(), 1);
        fs::remove_all(root);
    }

    // A child that writes `path` through the save writer and stops halfway: it says so on `ready`, then
    // waits until `go` is closed (or it is killed), and ends with 0 when the write then succeeded.
    pid_t startSlowWriter(const std::string& path, char fill, int ready[2], int go[2]) {
        pid_t child = fork();
        if (child == 0) {
            close(ready[0]);
            close(go[1]);
            static int readyOut, goIn;
            readyOut = ready[1];
            goIn = go[0];
            SaveFile::beforeChunk = [](size_t written, size_t) {
                if (written != 1024) return;
                char byte = 'r';
                if (write(readyOut, &byte, 1) != 1) _exit(3);
                while (read(goIn, &byte, 1) > 0) {
                }
            };
            std::vector<char> bytes(4000, fill);
            _exit(SaveFile::write(path, bytes.data(), bytes.size()) == SaveFile::WriteResult::Ok ? 0 : 4);
        }
        if (child > 0) children.push_back(child);
        close(ready[1]);
        close(go[0]);
        return child;
    }
    static bool waitReady(int fd) {
        char byte = 0;
        return read(fd, &byte, 1) == 1;
    }
    // The temporary files (a name, a dot and six characters) of `file` in its folder.
    static std::set<std::string> temporariesOf(const fs::path& file) {
        std::set<std::string> out;
        std::string prefix = file.filename().string() + ".";
        for (const std::string& name : testfiles::entriesOf(file.parent_path()))
            if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0)
                out.insert(name);
        return out;
    }

    std::string outerRoot, root, oldDataRoot;
    fs::path savedData;
    std::vector<pid_t> children;
};

}  // namespace

// Two processes write the progress file: one is killed halfway (its temporary file stays behind), the
// other still writes when the game starts. Beside them lie temporary files of every file the game saves,
// and names that only look like them. The start removes the killed writer's file and the look-alikes'
// originals, keeps the running writer's file (whose save then ends well) and every other name.
TEST_F(AppSaveSweep, TheStartRemovesTemporaryFilesOfKilledWritersAndKeepsThoseBeingWritten) {
    const std::string progress = SavedData::filePath();
    const fs::path progressFile = kit::Cp932ToUtf8(progress);
    int killedReady[2], killedGo[2], liveReady[2], liveGo[2];
    ASSERT_EQ(pipe(killedReady), 0);
    ASSERT_EQ(pipe(killedGo), 0);
    pid_t killed = startSlowWriter(progress, 'k', killedReady, killedGo);
    ASSERT_GT(killed, 0);
    ASSERT_TRUE(waitReady(killedReady[0]));
    ASSERT_EQ(kill(killed, SIGKILL), 0);
    ASSERT_EQ(waitpid(killed, nullptr, 0), killed);
    children.clear();
    close(killedReady[0]);
    close(killedGo[1]);
    const std::set<std::string> killedTemporary = temporariesOf(progressFile);
    ASSERT_EQ(killedTemporary.size(), 1u) << "the killed writer left no temporary file";

    ASSERT_EQ(pipe(liveReady), 0);
    ASSERT_EQ(pipe(liveGo), 0);
    pid_t live = startSlowWriter(progress, 'L', liveReady, liveGo);
    ASSERT_GT(live, 0);
    ASSERT_TRUE(waitReady(liveReady[0]));
    std::set<std::string> liveTemporary = temporariesOf(progressFile);
    for (const std::string& name : killedTemporary) liveTemporary.erase(name);
    ASSERT_EQ(liveTemporary.size(), 1u);

    // Strays of every file the game writes (unlocked: their writers are gone), and look-alikes.
    std::vector<std::string> saved = {
        SavedBarrageData::filePath(), configPath(),
        Pad::keyConfigPath(),         SelectedData::filePath(),
        fatalErrorFilePath(),         getSaveFolderPath() + ChapterData::REPLAY_FILE_NAME};
    for (int chapter = 0; chapter < 7; chapter++)
        for (int level = 0; level < 3; level++)
            saved.push_back(getSaveFolderPath() + ChapterData::fileName(chapter, level));
    std::vector<fs::path> strays;
    for (const std::string& file : saved) strays.push_back(kit::Cp932ToUtf8(file) + ".q7Zk0A");
    strays.push_back(progressFile.string() + ".000000");
    for (const fs::path& stray : strays) std::ofstream(stray) << "cut short";
    const std::vector<fs::path> lookAlikes = {
        progressFile.string() + ".q7Zk0",   progressFile.string() + ".q7Zk0AB",
        progressFile.string() + ".q7-k0A",  progressFile.string() + "Xq7Zk0A",
        savedData / "Other.dat.q7Zk0A",     savedData / "SavedData.da.q7Zk0A",
        progressFile.string() + ".damaged", fs::path(root) / "SavedData.dat.q7Zk0A"};
    for (const fs::path& other : lookAlikes) std::ofstream(other) << "not ours";
    const fs::path folderLike = progressFile.string() + ".Folder";
    fs::create_directories(folderLike);

    {
        App app(kit::BackendKind::Null);
        ASSERT_FALSE(app.isInitFailed());
    }

    for (const fs::path& stray : strays) EXPECT_FALSE(fs::exists(stray)) << stray;
    for (const std::string& name : killedTemporary) EXPECT_FALSE(fs::exists(savedData / name)) << name;
    for (const std::string& name : liveTemporary) EXPECT_TRUE(fs::exists(savedData / name)) << name;
    for (const fs::path& other : lookAlikes) EXPECT_TRUE(fs::exists(other)) << other;
    EXPECT_TRUE(fs::is_directory(folderLike));

    // The running writer ends its save undisturbed: its whole file, no temporary file left.
    close(liveGo[1]);
    int status = -1;
    ASSERT_EQ(waitpid(live, &status, 0), live);
    children.clear();
    close(liveReady[0]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(testfiles::readAll(progressFile), std::string(4000, 'L'));
    for (const std::string& name : liveTemporary) EXPECT_FALSE(fs::exists(savedData / name)) << name;
}

}  // namespace app_save_sweep_test
