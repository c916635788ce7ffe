// The level the mixer is handed for the music of the menus: every music-room track and the staff
// roll's music, at the music volume of the settings (percent x 255 / 100, held within 0..255).
#include <gtest/gtest.h>

#include "MenuSceneFixture.h"
#include "app/BGM.h"
#include "kit/sound.h"
#include "menu/EndrollScene.h"
#include "menu/MusicRoomScene.h"
#include "menu/MusicTrack.h"

namespace menu_music_level_test {

namespace {

struct Setting {
    int percent;
    int level;
};
// 37 x 255 = 9435 -> 94; 50 -> 127; 150 -> 382, held at 255.
const Setting SETTINGS[] = {{100, 255}, {50, 127}, {37, 94}, {0, 0}, {150, 255}};

class MenuMusicLevel : public MenuSceneFixture {
  protected:
    void TearDown() override {
        MenuSceneFixture::TearDown();
        BGM& bgm = BGM::getInstance();
        if (bgm.handle > 0) FreeSoundHandle(bgm.handle);
        bgm.handle = 0;
        bgm.volume = 100;
    }
};

TEST_F(MenuMusicLevel, EveryMusicRoomTrackAtEachSetting) {
    for (const Setting& s : SETTINGS) {
        BGM::getInstance().volume = s.percent;
        auto* room = make<MusicRoomScene>();
        for (int track = 0; track < MUSIC_TRACKS; track++) {
            room->playTrack(track);
            ASSERT_GT(room->sound, 0) << track;
            EXPECT_EQ(kit::SoundLevel(room->sound), s.level)
                << "track " << track << " at " << s.percent << "%";
        }
        scene.reset();
    }
}

TEST_F(MenuMusicLevel, TheStaffRollAtEachSetting) {
    for (const Setting& s : SETTINGS) {
        BGM::getInstance().volume = s.percent;
        auto* roll = make<EndrollScene>();
        ASSERT_GT(roll->music, 0);
        EXPECT_EQ(kit::SoundLevel(roll->music), s.level) << s.percent << "%";
        scene.reset();
    }
}

}  // namespace

}  // namespace menu_music_level_test
