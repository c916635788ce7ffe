// The game, the stage editor and the model test scene end the same way on a quit request (the window
// closed) and on SIGTERM: the frame loop ends at its next pump. The game writes its progress; the editor
// and the model test, which change no progress, write none (what a game beside them saved meanwhile stays),
// and the editor's map is not written either.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "TestFiles.h"
#include "app/Helpers.h"
#include "app/SavedBarrageData.h"
#include "app/SavedData.h"
#include "app/SceneId.h"
#include "editor/BGEditorScene.h"
#include "kit/kit.h"
#include "program/App.h"

namespace {

struct QuitCase {
    const char* name;
    App::ToolScene tool;
    bool bySignal;  // SIGTERM raised in the process; otherwise a quit request, as a closed window gives
};

class AppQuit : public ::testing::TestWithParam<QuitCase> {
  protected:
    void SetUp() override {
        outerRoot = std::getenv("TALVESK_SAVE_ROOT");
        root = outerRoot + "/quit-" + GetParam().name;
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        setenv("TALVESK_SAVE_ROOT", root.c_str(), 1);
        oldDataRoot = kit::DataRoot();
        kit::SetDataRoot(TALVESK_GAME_DIR);
        kit::SetClockSource([] { return 0; });
        kit::SetSleepFunction([](int) {});
    }
    void TearDown() override {
        kit::ClearInjectedInput();
        kit::SetClockSource(nullptr);
        kit::SetSleepFunction(nullptr);
        kit::SetDataRoot(oldDataRoot);
        SavedData::getInstance().reset();
        setenv("TALVESK_SAVE_ROOT", outerRoot.c_str(), 1);
        std::filesystem::remove_all(root);
    }

    std::string outerRoot, root, oldDataRoot;
};

using testfiles::readAll;

struct sigaction currentAction(int signal) {
    struct sigaction action {};
    sigaction(signal, nullptr, &action);
    return action;
}

}  // namespace

TEST_P(AppQuit, EndsAtTheNextPumpWithTheGamesProgressWrittenAndNoMap) {
    const QuitCase& c = GetParam();
    const auto termBefore = currentAction(SIGTERM).sa_handler, intBefore = currentAction(SIGINT).sa_handler;
    std::string mapPath = root + "/" + BGEditorScene::MAP_FILE;
    const bool game = c.tool == App::ToolScene::None;
    // What a game running beside a tool saves while the tool runs: other progress and statistics.
    SavedData& progress = SavedData::getInstance();
    SavedBarrageData& statistics = SavedBarrageData::getInstance();
    uint8_t loaded[SavedData::FILE_SIZE], beside[SavedData::FILE_SIZE];
    progress.toBytes(loaded);
    progress.highScore[2][5] = 8765;
    ASSERT_TRUE(progress.updateDigest());
    progress.toBytes(beside);
    progress.fromBytes(loaded);
    const std::map<std::string, int> loadedCounts = statistics.counts;
    for (auto& [key, count] : statistics.counts) count = 7;
    const std::string besideStatistics = statistics.toText();
    statistics.counts = loadedCounts;
    const std::string savedFolder = kit::Cp932ToUtf8(getSaveFolderPath() + "SavedData/");
    {
        App app(kit::BackendKind::Null);
        ASSERT_FALSE(app.isInitFailed());
        app.startLoop(c.tool);
        if (auto* editor = dynamic_cast<BGEditorScene*>(app.getLooper()->getTopScene())) {
            editor->mapPath = mapPath;
            editor->runCommand(BGEditorScene::CreateSprite);  // something the map would hold
        }
        EXPECT_EQ(app.getLooper()->getTopSceneId(),
                  c.tool == App::ToolScene::None ? SceneId::Logo : Looper::TOOL_SCENE_ID);
        EXPECT_TRUE(app.runPass());
        EXPECT_TRUE(app.runPass());
        SavedData::getInstance().highScore[1][0] = 4321;  // progress made while the scene runs
        if (!game) {
            std::ofstream(savedFolder + "SavedData.dat", std::ios::binary)
                .write(reinterpret_cast<const char*>(beside), sizeof beside);
            std::ofstream(savedFolder + "SavedDataBarrage.dat", std::ios::binary) << besideStatistics;
        }
        if (c.bySignal) {
            ASSERT_EQ(raise(SIGTERM), 0);  // the process lives on
        } else {
            kit::RequestQuit();
        }
        EXPECT_FALSE(app.runPass());
        app.finishLoop();
    }
    // The kit gave the signal back as it found it.
    EXPECT_EQ(currentAction(SIGTERM).sa_handler, termBefore);
    EXPECT_EQ(currentAction(SIGINT).sa_handler, intBefore);

    if (game) {
        SavedData::getInstance().reset();
        SavedData::getInstance().load();
        EXPECT_EQ(SavedData::getInstance().highScore[1][0], 4321);
    } else {
        EXPECT_EQ(readAll(savedFolder + "SavedData.dat"), std::string(beside, beside + sizeof beside));
        EXPECT_EQ(readAll(savedFolder + "SavedDataBarrage.dat"), besideStatistics);
    }
    statistics.counts = loadedCounts;
    EXPECT_FALSE(std::filesystem::exists(mapPath));
}

INSTANTIATE_TEST_SUITE_P(GameEditorAndModelTest, AppQuit,
                         ::testing::Values(QuitCase{"game-request", App::ToolScene::None, false},
                                           QuitCase{"game-sigterm", App::ToolScene::None, true},
                                           QuitCase{"editor-request", App::ToolScene::Editor, false},
                                           QuitCase{"editor-sigterm", App::ToolScene::Editor, true},
                                           QuitCase{"modeltest-request", App::ToolScene::ModelTest, false},
                                           QuitCase{"modeltest-sigterm", App::ToolScene::ModelTest, true}),
                         [](const ::testing::TestParamInfo<QuitCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (ch == '-') ch = '_';
                             return name;
                         });

// The first SIGTERM asks for the orderly end; a second one, for a program that no longer reaches its
// pump, ends it at once.
TEST(AppQuitSignal, ASecondSigtermEndsTheProgramAtOnce) {
    EXPECT_EXIT(
        {
            kit::SelectBackend(kit::BackendKind::Null);
            if (InitializeKit() != 0) _exit(3);
            raise(SIGTERM);
            if (PumpWindowMessages() == 0) _exit(4);
            raise(SIGTERM);
            _exit(0);
        },
        ::testing::KilledBySignal(SIGTERM), "");
}

// Either quit signal after either one ends the program at once: the first asked for the orderly end.
TEST(AppQuitSignal, ASecondQuitSignalOfEitherKindEndsTheProgramAtOnce) {
    const int pairs[][2] = {{SIGTERM, SIGINT}, {SIGINT, SIGTERM}, {SIGINT, SIGINT}};
    for (const auto& pair : pairs) {
        const int first = pair[0], second = pair[1];
        EXPECT_EXIT(
            {
                kit::SelectBackend(kit::BackendKind::Null);
                if (InitializeKit() != 0) _exit(3);
                raise(first);
                if (PumpWindowMessages() == 0) _exit(4);
                raise(second);
                _exit(0);
            },
            ::testing::KilledBySignal(second), "")
            << strsignal(first) << " then " << strsignal(second);
    }
}
