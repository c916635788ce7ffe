/*
 * Runs the music room scene against the built data set: its track table, comment texts, playback,
 * cursor, and the hand-over of the menu music. The fixture locks each track and starts the menu
 * music before a test, since SavedData and BGM are singletons whose state would otherwise carry
 * over. A test then unlocks what it needs, builds the room, feeds it buttons frame by frame and
 * reads its fields, sound handles and recorded draw calls.
 */
#include <cstdio>
#include <string>

#include "MenuSceneFixture.h"
#include "app/BGM.h"
#include "app/SavedData.h"
#include "app/SceneId.h"
#include "kit/sound.h"
#include "menu/MusicRoomScene.h"
#include "menu/MusicTrack.h"

class MusicRoom : public MenuSceneFixture {
  protected:
    void SetUp() override {
        MenuSceneFixture::SetUp();
        for (auto& t : SavedData::getInstance().musicUnlocked) t = 0;
        BGM& bgm = BGM::getInstance();
        bgm.volume = 60;
        // The old handle is freed and zeroed before playMenu, so the music heard is one started
        // here at volume 60, whatever an earlier test left behind.
        FreeSoundHandle(bgm.handle);
        bgm.handle = 0;
        bgm.playMenu();
    }
    void TearDown() override {
        MenuSceneFixture::TearDown();
        BGM& bgm = BGM::getInstance();
        // Zeroing the handle after freeing it keeps the singleton from carrying a dead handle into
        // the next SetUp, which frees it again.
        FreeSoundHandle(bgm.handle);
        bgm.handle = 0;
        for (auto& t : SavedData::getInstance().musicUnlocked) t = 0;
    }
    // The lines of comment text `number` of the built data set, read here byte for byte.
    static std::vector<std::string> commentFile(int number) {
        char path[64];
        std::snprintf(path, sizeof path, "dat/txt/musicroom/%02d.txt", number);
        return dataLines(path);
    }
};

TEST_F(MusicRoom, TheTrackTable) {
    // Each entry is the middle of a path: "game/0_0" stands for dat/bgm/game/0_0.ogg. The order
    // matters, because the index is the track number that the unlock flags and the comments use.
    const char* paths[MUSIC_TRACKS] = {"menu/bgm", "game/0_0",  "game/0_1",        "game/1_0", "game/1_1",
                                       "game/2_0", "game/2_1",  "game/3_0",        "game/3_1", "game/4_0",
                                       "game/4_1", "game/4_1S", "endroll/endroll", "game/5_0", "game/6_0",
                                       "game/6_1", "game/7_0"};
    const int loops[MUSIC_TRACKS] = {19459, 1500, 2909, 30857, 0,    0, 0, 22685, 3157,
                                     10971, 8000, 0,    0,     2857, 0, 0, 0};
    for (int t = 0; t < MUSIC_TRACKS; t++) {
        EXPECT_EQ(std::string(musicTracks[t].path), std::string("dat/bgm/") + paths[t] + ".ogg");
        EXPECT_EQ(musicTracks[t].loopStartMs, loops[t]) << t;
        EXPECT_GT(std::string(musicTracks[t].title).size(), 0u);
        const int sound = LoadSoundToHandle(musicTracks[t].path, 3);
        EXPECT_GT(sound, 0) << musicTracks[t].path << " is in the data set";
        FreeSoundHandle(sound);
    }
}

TEST_F(MusicRoom, EnteringStopsTheMenuMusicAndShowsTheWelcome) {
    EXPECT_EQ(IsSoundPlaying(BGM::getInstance().handle), 1);
    auto* room = make<MusicRoomScene>();
    EXPECT_EQ(IsSoundPlaying(BGM::getInstance().handle), 0);
    EXPECT_EQ(room->comment, commentFile(0));
    EXPECT_FALSE(room->comment.empty());
    EXPECT_EQ(room->sound, -1) << "nothing plays until a track is chosen";
}

TEST_F(MusicRoom, CommentsAndPlaybackByTrackAndLock) {
    // commentNumber: before any choice 00, an unlocked track its number + 1, any locked track 99.
    EXPECT_EQ(MusicRoomScene::commentNumber(-1, true), 0);
    for (int t = 0; t < MUSIC_TRACKS; t++) {
        EXPECT_EQ(MusicRoomScene::commentNumber(t, true), t + 1);
        EXPECT_EQ(MusicRoomScene::commentNumber(t, false), 99);
        EXPECT_FALSE(commentFile(t + 1).empty()) << "comment " << t + 1;
    }
    SavedData::getInstance().unlockMusic(3);
    auto* room = make<MusicRoomScene>();
    for (int i = 0; i < 3; i++) press(PadButton::Down);
    step({PadButton::Shot});
    EXPECT_EQ(room->selected, 3);
    EXPECT_EQ(room->comment, commentFile(4));
    const int first = room->sound;
    EXPECT_EQ(IsSoundPlaying(first), 1);
    // 60 percent of a 255 scale, in whole numbers: 60 * 255 / 100 = 153.
    EXPECT_EQ(kit::SoundLevel(first), 60 * 255 / 100) << "at the music volume";
    EXPECT_FALSE(sound(SeId::Select) || sound(SeId::UpDown)) << "no sound for the room's keys";
    step();
    // A locked track: the music goes on, the locked comment shows.
    press(PadButton::Down);
    step({PadButton::Shot});
    EXPECT_EQ(room->selected, 4);
    EXPECT_EQ(room->sound, first);
    EXPECT_EQ(IsSoundPlaying(first), 1);
    EXPECT_EQ(room->comment, commentFile(99));
    step();
    // The track that plays, chosen again, starts over.
    press(PadButton::Up);
    step({PadButton::Shot});
    EXPECT_EQ(room->selected, 3);
    EXPECT_EQ(IsSoundPlaying(room->sound), 1);
    // Replaying makes a new handle instead of rewinding the old one, which answers -1 because it
    // no longer exists.
    EXPECT_NE(room->sound, first);
    EXPECT_EQ(IsSoundPlaying(first), -1) << "the earlier play was freed";
    kit::ClearDrawRecords();
    room->draw();
    std::vector<kit::DrawRecord> texts = recordsOf("DrawFormattedTextWithFont");
    ASSERT_EQ(texts.size(), size_t(MUSIC_TRACKS));
    // An open row has a space after the colon; a locked one has none and hides its title. Row 3
    // stands at y = 200 + 40 * 3 = 320.
    EXPECT_EQ(texts[3].text, std::string("04: ") + musicTracks[3].title);
    EXPECT_EQ(texts[4].text, "05:？？？？？？？？？？？？");
    EXPECT_EQ(texts[3].y, 200.0f + 40 * 3);
}

TEST_F(MusicRoom, TheCursorWrapsAndTheDebugModeOpensEveryTrack) {
    auto* room = make<MusicRoomScene>();
    // No track is unlocked here, yet the cursor still moves over them: Up from 0 lands on 16, the
    // last of 17.
    press(PadButton::Up);
    EXPECT_EQ(room->cursor, 16);
    press(PadButton::Down);
    EXPECT_EQ(room->cursor, 0);
    // Debug mode opens track 16 although its saved flag is still 0.
    DebugMode::getInstance().enabled = true;
    press(PadButton::Up);
    step({PadButton::Shot});
    EXPECT_EQ(room->selected, 16);
    EXPECT_EQ(IsSoundPlaying(room->sound), 1);
    EXPECT_EQ(room->comment, commentFile(17));
}

TEST_F(MusicRoom, LeavingRestartsTheMenuMusic) {
    SavedData::getInstance().unlockMusic(0);
    auto* room = make<MusicRoomScene>();
    step({PadButton::Shot});  // track 0, the menu music's file, in the room
    EXPECT_EQ(IsSoundPlaying(room->sound), 1);
    step();
    step({PadButton::Bomb});
    EXPECT_TRUE(sound(SeId::Cancel));
    ASSERT_EQ(listener.requests.size(), 1u);
    EXPECT_EQ(listener.requests[0].sceneId, SceneId::Back);
    EXPECT_TRUE(listener.requests[0].keepStack);
    EXPECT_EQ(IsSoundPlaying(BGM::getInstance().handle), 1);
    // Destroying the room must leave the menu music's handle alone, even though the room was
    // playing the same file.
    scene.reset();
    EXPECT_EQ(IsSoundPlaying(BGM::getInstance().handle), 1) << "the room's own track stops with it";
}
