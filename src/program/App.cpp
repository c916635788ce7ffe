#include "program/App.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/BGM.h"
#include "app/ChapterData.h"
#include "app/ConfigData.h"
#include "app/FatalError.h"
#include "app/Helpers.h"
#include "app/Image.h"
#include "app/ImageBullet.h"
#include "app/Keyboard.h"
#include "app/Pad.h"
#include "app/SE.h"
#include "app/SaveFile.h"
#include "app/SavedBarrageData.h"
#include "app/SavedData.h"
#include "app/SelectedData.h"
#include "app/TotalPlayTime.h"
#include "editor/BGEditorScene.h"
#include "editor/TestScene.h"
#include "kit/draw.h"
#include "kit/input.h"
#include "kit/shell.h"
#include "program/SceneCatalog.h"

namespace {
// Every file the game writes through the save writer (cp932 paths), whose temporary files a killed
// writer may have left behind.
std::vector<std::string> saveFiles() {
    std::vector<std::string> files = {SavedData::filePath(),
                                      SavedBarrageData::filePath(),
                                      configPath(),
                                      Pad::keyConfigPath(),
                                      SelectedData::filePath(),
                                      fatalErrorFilePath(),
                                      getSaveFolderPath() + ChapterData::REPLAY_FILE_NAME};
    for (int chapter = 0; chapter < 7; chapter++)
        for (int level = 0; level < 3; level++)
            files.push_back(getSaveFolderPath() + ChapterData::fileName(chapter, level));
    return files;
}
}  // namespace

App::App() : App(kit::BackendKind::Gl) {}

App::App(kit::BackendKind backend) {
    initFailed = false;
    kit::SelectBackend(backend);
    SetRunWhileInactive(1);
    AllowWindowResize(1, 1);
    SetLogFileEnabled(0);
    SetFullScreenResolutionPolicy(0);
    SetWindowCaption("Talvesk");
    SetWindowIconImage("dat/image/icon/talvesk.png");

    std::string savedDataFolder = getSaveFolderPath() + "SavedData";
    if (!isDirectory(savedDataFolder.c_str())) CreateFolder(savedDataFolder.c_str());
    // Before anything is read: the temporary files of saves that were cut short by a kill or a power
    // cut. Those that a copy of the game running beside this one is writing stay.
    SaveFile::removeStrayTemporaries(saveFiles());

    Settings settings = readSettings();
    chooseWindowMode(settings.windowMode);
    SetScreenFormat(1280, 960, 32, 60);
    if (InitializeKit() != 0) {
        initFailed = true;
        std::fprintf(stderr,
                     "Talvesk: the game library kit could not start (no window or drawing context).\n");
        return;
    }
    SetPackedArchiveKey(TALVESK_ARCHIVE_KEY);
    SelectDrawTarget(DRAW_TARGET_SCREEN);
    Image::load();
    ImageBullet::getInstance();
    SavedData::getInstance().load();
    SavedBarrageData::getInstance().load();
    SE::getInstance().load(settings.seVolume);
    BGM::getInstance().volume = settings.bgmVolume;
}

App::~App() {
    kit::SetDisplayLossSave(nullptr);
    looper.reset();
    ShutdownKit();
}

App::Settings App::readSettings() {
    ConfigData config = loadConfig();
    return Settings{config.windowMode, config.moveHp, config.bgmVolume, config.seVolume};
}

void App::chooseWindowMode(int windowMode) {
    switch (windowMode) {
        case 0:
            if (ShowMessageBox(
                    "フルスクリーンモードで起動しますか？\n\n(ウィンドウサイズは自由に変更可能です)\n",
                    "スクリーン設定", MESSAGE_YES_NO | MESSAGE_ICON_QUESTION) != ANSWER_YES) {
                ChangeWindowMode(1);
            }
            break;
        case 2:
            ChangeWindowMode(1);
            break;
        case 3:
            ChangeWindowMode(1);
            SetWindowScale(0.5, -1);
            break;
        default:
            break;  // 1 and anything else: full screen
    }
}

bool App::parseToolScene(const char* option, ToolScene& out) {
    std::string o = option ? option : "";
    if (o == "--editor") {
        out = ToolScene::Editor;
    } else if (o == "--model-test") {
        out = ToolScene::ModelTest;
    } else {
        return false;
    }
    return true;
}

void App::run(ToolScene tool) {
    if (initFailed) return;
    startLoop(tool);
    while (runPass()) {
    }
    finishLoop();
}

void App::startLoop(ToolScene tool) {
    // The editor and the model test change no progress: they write none at their end, so that they
    // never put what they loaded over what a game beside them saved meanwhile.
    writesProgress = tool == ToolScene::None;
    kit::SetDisplayLossSave(writesProgress ? saveProgress : nullptr);
    looper = std::make_unique<Looper>(&SceneCatalog::build);
    if (tool == ToolScene::Editor) {
        looper->startToolScene(std::make_shared<BGEditorScene>(looper.get(), nullptr));
    } else if (tool == ToolScene::ModelTest) {
        looper->startToolScene(std::make_shared<TestScene>(looper.get(), nullptr));
    }
}

bool App::runPass() {
    if (PresentFrame() != 0 || PumpWindowMessages() != 0 || ClearDrawTarget(nullptr) != 0) return false;
    Keyboard& keyboard = Keyboard::getInstance();
    keyboard.update();
    Pad::getInstance().update();
    TotalPlayTime::getInstance().update();
    if (!looper->loop()) return false;
    if (keyboard.getPressingCount(KEY_DELETE) == 1) ClearDebugText();
    if (keyboard.getPressingCount(KEY_F12) == 1) return false;
    return true;
}

void App::saveProgress() {
    SavedData::getInstance().save();
    SavedBarrageData::getInstance().save();
}

void App::finishLoop() {
    if (writesProgress) saveProgress();
    Settings settings = readSettings();
    // The home page lives on the maker's web server, a setting of the build; without one there is
    // nothing to offer.
    std::string server = TALVESK_HOME_URL;
    while (!server.empty() && server.back() == '/') server.pop_back();
    if (settings.moveHp && !server.empty()) {
        ShowMessageBox("よければ一言、掲示板に感想をお寄せください\nこれは設定でオフにできます",
                       "HPに移動します", MESSAGE_OK);
        OpenWebPage((server + "/Talvesk/").c_str());
    }
    looper.reset();
}
