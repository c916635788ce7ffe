// The level the mixer is handed for every sound effect and every music track, at several settings.
// The settings hold percents; a load hands the kit percent x 255 / 100 in integer arithmetic, and the
// kit keeps a level within 0..255. The levels below are written out by hand, not computed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "SoundTestKit.h"
#include "app/BGM.h"
#include "app/ConfigData.h"
#include "app/MusicMgr.h"
#include "app/SE.h"
#include "kit/shell.h"
#include "program/App.h"

namespace {

struct Setting {
    int percent;
    int level;
};
// 50 x 255 = 12750 -> 127; 37 x 255 = 9435 -> 94; 99 x 255 = 25245 -> 252; 1 x 255 = 255 -> 2;
// 150 x 255 = 38250 -> 382, held at 255; -20 x 255 = -5100 -> -51, held at 0.
const Setting SETTINGS[] = {{100, 255}, {50, 127}, {37, 94}, {99, 252}, {1, 2}, {0, 0}, {150, 255}, {-20, 0}};

class SoundLevelTable : public SoundKitTest {
  protected:
    void SetUp() override {
        SoundKitTest::SetUp();
        SE::getInstance().resetForTest();
        dropMenuMusic();
    }
    void TearDown() override {
        SE::getInstance().resetForTest();
        dropMenuMusic();
        BGM::getInstance().volume = 100;
        SoundKitTest::TearDown();
    }
    static void dropMenuMusic() {
        BGM& bgm = BGM::getInstance();
        if (bgm.handle > 0) FreeSoundHandle(bgm.handle);
        bgm.handle = 0;
    }
};

TEST_F(SoundLevelTable, EverySoundEffectAtEachSetting) {
    SE& se = SE::getInstance();
    for (const Setting& s : SETTINGS) {
        se.resetForTest();
        se.load(s.percent);
        for (int slot = 0; slot < SeId::Count; slot++) {
            ASSERT_GT(se.handle[slot], 0) << slot;
            EXPECT_EQ(kit::SoundLevel(se.handle[slot]), s.level)
                << "slot " << slot << " at " << s.percent << "%";
        }
    }
}

// Chapter themes and boss themes of every chapter, the extra chapter's turn of boss themes, the track
// chapter 4 loads ahead, and the menu music: all at the music volume of the settings.
TEST_F(SoundLevelTable, EveryMusicTrackAtEachSetting) {
    BGM& bgm = BGM::getInstance();
    for (const Setting& s : SETTINGS) {
        SCOPED_TRACE(testing::Message() << "music at " << s.percent << "%");
        bgm.volume = s.percent;
        for (int chapter = 0; chapter < 7; chapter++) {
            MusicMgr music(chapter);
            for (bool boss : {false, true}) {
                music.play(boss);
                ASSERT_GT(music.handle, 0) << chapter << (boss ? " boss" : " theme");
                EXPECT_EQ(kit::SoundLevel(music.handle), s.level) << chapter << (boss ? " boss" : " theme");
                music.stop();
            }
            if (chapter == 4) {
                ASSERT_GT(music.preloadedHandle, 0);
                EXPECT_EQ(kit::SoundLevel(music.preloadedHandle), s.level) << "the track loaded ahead";
                music.playPreloaded();
                EXPECT_EQ(kit::SoundLevel(music.preloadedHandle), s.level)
                    << "the track loaded ahead, playing";
            }
            if (chapter == 5) {
                for (int turn = 1; turn < 7; turn++) {  // the next boss themes of the turn
                    music.play(true);
                    EXPECT_EQ(kit::SoundLevel(music.handle), s.level) << "extra boss theme " << turn;
                    music.stop();
                }
            }
        }
        dropMenuMusic();
        bgm.playMenu();
        ASSERT_GT(bgm.handle, 0);
        EXPECT_EQ(kit::SoundLevel(bgm.handle), s.level) << "menu music";
        dropMenuMusic();
    }
}

// From the settings file through start-up to the mixer: effect and music volumes apart, so that one
// taken for the other shows.
TEST_F(SoundLevelTable, TheSettingsFileReachesTheMixer) {
    std::filesystem::path file = kit::Cp932ToUtf8(configPath());
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "GROUP_WINDOW_MODE,WINDOW_MODE_WINDOW\r\n"
                                                               "GROUP_MOVE_HP,MOVE_HP_NO\r\n"
                                                               "GROUP_BGM_VOLUME,37\r\n"
                                                               "GROUP_SE_VOLUME,61\r\n";
    SE::getInstance().resetForTest();
    ShutdownKit();  // the app starts the kit itself
    {
        App app(kit::BackendKind::Null);
        ASSERT_FALSE(app.isInitFailed());
        SE& se = SE::getInstance();
        EXPECT_EQ(se.volume, 61);
        for (int slot = 0; slot < SeId::Count; slot++) {
            EXPECT_EQ(kit::SoundLevel(se.handle[slot]), 155) << "slot " << slot;  // 61 x 255 = 15555
        }
        EXPECT_EQ(BGM::getInstance().volume, 37);
        MusicMgr music(4);
        music.play(false);
        EXPECT_EQ(kit::SoundLevel(music.handle), 94);
        EXPECT_EQ(kit::SoundLevel(music.preloadedHandle), 94);
        music.stop();
        BGM::getInstance().playMenu();
        EXPECT_EQ(kit::SoundLevel(BGM::getInstance().handle), 94);
        dropMenuMusic();
        SE::getInstance().resetForTest();
    }
    std::filesystem::remove(file);
    // The fixture's kit again, for its tear-down.
    kit::SelectBackend(kit::BackendKind::Null);
    ASSERT_EQ(InitializeKit(), 0);
    kit::SetDataRoot(TALVESK_GAME_DIR);
}

}  // namespace
