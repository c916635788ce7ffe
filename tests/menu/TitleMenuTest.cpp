// The logo's timeline, the title menu's entries and requests, and the menu music.
#include <vorbis/vorbisfile.h>

#include <cstring>

#include "app/SceneId.h"
#include "app/StoreItem.h"
#include "menu/LogoScene.h"
#include "menu/MenuFixture.h"
#include "menu/MenuScene.h"

namespace {

class LogoTest : public MenuTest {
  protected:
    // The update on which the logo asks for the title menu, with Shot pressed on frame `shotAt` (0: never).
    int requestFrame(int shotAt) {
        LogoScene logo(&listener, nullptr);
        logo.initialize();
        for (int frame = 1; frame <= 1000; frame++) {
            bool result = step(logo, frame == shotAt ? std::initializer_list<int>{PadButton::Shot}
                                                     : std::initializer_list<int>{});
            if (!listener.requests.empty()) {
                EXPECT_FALSE(result);
                return frame;
            }
        }
        return -1;
    }
};

TEST_F(LogoTest, ShowsFor240FramesThenFadesOutUnlessShotCutsItShortAfterTheFadeIn) {
    struct Case {
        int shotAt, requestAt;
    } cases[] = {
        {0, 299},    // 240 frames shown, the fade-out on frames 240..299
        {30, 299},   // Shot during the fade-in is ignored
        {60, 299},   // the last fade-in frame is still fading
        {61, 120},   // the first frame after the fade-in
        {100, 159},  // later: 60 frames of fade-out from the press
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shotAt);
        listener.requests.clear();
        Pad::getInstance().resetForTest();
        EXPECT_EQ(requestFrame(c.shotAt), c.requestAt);
        ASSERT_EQ(listener.requests.size(), 1u);
        EXPECT_EQ(listener.requests[0].id, SceneId::Menu);
        EXPECT_FALSE(listener.requests[0].keepStack);
        EXPECT_EQ(listener.requests[0].prmKind, "none");
        EXPECT_EQ(listener.requests[0].popCount, 0);
    }
}

TEST_F(LogoTest, DrawsTheLogoCentredWithTheFadeAlpha) {
    LogoScene logo(&listener, nullptr);
    logo.initialize();
    for (int i = 0; i < 30; i++) step(logo);
    kit::SetDrawRecording(true);
    logo.draw();
    ASSERT_EQ(kit::DrawRecords().size(), 1u);
    const kit::DrawRecord& r = kit::DrawRecords()[0];
    EXPECT_STREQ(r.op, "DrawImageAt");
    EXPECT_EQ(r.x, (1280 - 640) / 2);
    EXPECT_EQ(r.y, (960 - 240) / 2);
    EXPECT_EQ(r.blendMode, 1);
    EXPECT_EQ(r.blendStrength, 30 * 255 / 60);
}

class TitleMenuTest : public MenuTest {
  protected:
    // A fresh menu, the cursor moved down to `entry`, then Shot; the frames until the request.
    int decideEntry(int entry) {
        listener.requests.clear();
        menu.emplace(&listener, nullptr);
        menu->initialize();
        for (int i = 0; i < entry; i++) press(*menu, PadButton::Down);
        sounds();
        bool result = step(*menu, {PadButton::Shot});
        EXPECT_TRUE(result);
        decisionSounds = sounds();
        return 1 + idleUntilRequest(*menu, 100);
    }
    std::optional<MenuScene> menu;
    std::set<int> decisionSounds;
};

TEST_F(TitleMenuTest, EveryEntryRequestsItsScreenAfter32Frames) {
    struct Case {
        int entry, id;
        bool keepStack;
        const char* prm;
    } cases[] = {
        {0, SceneId::ShoSelect, true, "none"},     {1, SceneId::PracticeSelect, true, "menu"},
        {2, SceneId::SpellPractice, true, "menu"}, {3, SceneId::Store, true, "none"},
        {5, SceneId::StorySelect, true, "none"},   {6, SceneId::MusicRoom, true, "menu"},
        {8, SceneId::Config, true, "none"},        {9, SceneId::Exit, false, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(decideEntry(c.entry), 32);
        EXPECT_EQ(decisionSounds, std::set<int>{SeId::Select});
        ASSERT_EQ(listener.requests.size(), 1u);
        const MenuRequest& r = listener.requests[0];
        EXPECT_EQ(r.id, c.id);
        EXPECT_EQ(r.keepStack, c.keepStack);
        EXPECT_EQ(r.popCount, 0);
        EXPECT_EQ(r.prmKind, c.prm);
        if (r.prmKind == "menu") {
            EXPECT_EQ(r.menuValue, -1);
        }
        // The menu stays with its cursor and fades in again.
        EXPECT_EQ(menu->getCursor(), c.entry);
        EXPECT_FALSE(menu->isDecided());
        EXPECT_EQ(menu->getScreen().frameCounter, 0);
        EXPECT_EQ(menu->getItems()[c.entry]->fadeInFrame, 0);
    }
}

TEST_F(TitleMenuTest, TheReplayAndTheSeventhEntryAreRefusedOncePerPress) {
    for (int entry : {4, 7}) {
        SCOPED_TRACE(entry);
        Toast::getInstance().resetForTest();
        EXPECT_EQ(decideEntry(entry), 101);  // nothing was requested
        EXPECT_TRUE(listener.requests.empty());
        EXPECT_EQ(decisionSounds, std::set<int>{SeId::Error});
        EXPECT_EQ(messages(), std::vector<std::string>{MenuScene::NOT_AVAILABLE});
        EXPECT_FALSE(menu->isDecided());
        // Holding Shot refuses once; a second press while the message waits queues nothing more.
        int errors = 0;
        for (int i = 0; i < 10; i++) {
            step(*menu, {PadButton::Shot});
            errors += (int)sounds().count(SeId::Error);
        }
        EXPECT_EQ(errors, 1);
        EXPECT_EQ(messages().size(), 1u);
        step(*menu);
        step(*menu, {PadButton::Shot});
        EXPECT_EQ(sounds(), std::set<int>{SeId::Error});
        EXPECT_EQ(messages().size(), 1u);
        EXPECT_TRUE(listener.requests.empty());
    }
}

TEST_F(TitleMenuTest, BombJumpsToExitAndOnExitLeavesTheGame) {
    MenuScene scene(&listener, nullptr);
    for (int i = 0; i < 5; i++) press(scene, PadButton::Down);
    sounds();
    step(scene, {PadButton::Bomb});
    EXPECT_EQ(scene.getCursor(), MenuScene::EXIT_ENTRY);
    EXPECT_EQ(sounds(), std::set<int>{SeId::Cancel});
    EXPECT_FALSE(scene.isDecided());
    EXPECT_TRUE(scene.getItems()[9]->selected);
    EXPECT_FALSE(scene.getItems()[5]->selected);
    step(scene);
    step(scene, {PadButton::Bomb});
    EXPECT_TRUE(scene.isDecided());
    EXPECT_EQ(sounds(), (std::set<int>{SeId::Cancel, SeId::Select}));
    EXPECT_EQ(idleUntilRequest(scene), 31);
    ASSERT_EQ(listener.requests.size(), 1u);
    EXPECT_EQ(listener.requests[0].id, SceneId::Exit);
    EXPECT_FALSE(listener.requests[0].keepStack);
}

TEST_F(TitleMenuTest, ShotAndBombOnOneFrameKeepTheShotsChoice) {
    MenuScene scene(&listener, nullptr);
    for (int i = 0; i < 3; i++) press(scene, PadButton::Down);
    step(scene, {PadButton::Shot, PadButton::Bomb});
    EXPECT_EQ(scene.getCursor(), 3);
    idleUntilRequest(scene);
    ASSERT_EQ(listener.requests.size(), 1u);
    EXPECT_EQ(listener.requests[0].id, SceneId::Store);
    EXPECT_TRUE(listener.requests[0].keepStack);

    // On a refused entry nothing was chosen: Bomb still moves the cursor to Exit, without leaving.
    listener.requests.clear();
    MenuScene other(&listener, nullptr);
    for (int i = 0; i < 4; i++) press(other, PadButton::Down);
    sounds();
    step(other, {PadButton::Shot, PadButton::Bomb});
    EXPECT_EQ(other.getCursor(), 9);
    EXPECT_FALSE(other.isDecided());
    EXPECT_EQ(sounds(), (std::set<int>{SeId::Error, SeId::Cancel}));
    idleUntilRequest(other, 60);
    EXPECT_TRUE(listener.requests.empty());
}

TEST_F(TitleMenuTest, HoldingDownRepeatsFromThe24thFrameEveryThirdAndWraps) {
    MenuScene scene(&listener, nullptr);
    std::vector<int> moves;
    for (int held = 1; held <= 40; held++) {
        int before = scene.getCursor();
        step(scene, {PadButton::Down});
        if (scene.getCursor() != before) moves.push_back(held);
    }
    EXPECT_EQ(moves, (std::vector<int>{1, 24, 27, 30, 33, 36, 39}));
    EXPECT_EQ(scene.getCursor(), 7);
    for (int held = 1; held <= 27; held++)
        step(scene, held == 1 ? std::initializer_list<int>{} : std::initializer_list<int>{PadButton::Down});
    EXPECT_EQ(scene.getCursor(), 9);  // two more: 8 and 9
    step(scene);
    press(scene, PadButton::Down);
    EXPECT_EQ(scene.getCursor(), 0);
    press(scene, PadButton::Up);
    EXPECT_EQ(scene.getCursor(), 9);
}

TEST_F(TitleMenuTest, EntriesStandInPlaceAndTheFadeOverlayLiftsOver32Frames) {
    MenuScene scene(&listener, nullptr);
    const auto& items = scene.getItems();
    for (int i = 0; i < MenuScene::ENTRY_COUNT; i++) {
        EXPECT_EQ(items[i]->y, 45 + 36 * i);
        EXPECT_EQ(items[i]->x, 30);
    }
    EXPECT_EQ(scene.getScreen().overlayAlpha(), 255);
    for (int i = 0; i < 10; i++) step(scene);
    EXPECT_EQ(scene.getScreen().overlayAlpha(), 255 - 80);
    // Entries slide 50 pixels in from the right over 60 frames; an idle entry stands 4 to the left.
    EXPECT_EQ(items[1]->fadeInOffset(), (int)(50 - easeOut(10 / 60.0f, 50)));
    for (int i = 0; i < 60; i++) step(scene);
    EXPECT_EQ(scene.getScreen().overlayAlpha(), -1);
    EXPECT_EQ(items[1]->fadeInOffset(), 0);
    EXPECT_EQ(items[1]->shakeOffset(), -4);
    // The decision darkens the screen from its 17th frame.
    step(scene, {PadButton::Shot});
    for (int i = 0; i < 16; i++) step(scene);
    EXPECT_EQ(scene.getScreen().decideCounter, 17);
    EXPECT_EQ(scene.getScreen().overlayAlpha(), 16);
}

TEST_F(TitleMenuTest, ThePotEquippedShowsTheAlternateTitleAndTheMenuUnlocksItsMusic) {
    {
        MenuScene plain(&listener, nullptr);
        EXPECT_FALSE(plain.isPotShown());
    }
    SavedData::getInstance().itemEquipped[StoreItem::Pot] = 1;
    MenuScene scene(&listener, nullptr);
    EXPECT_TRUE(scene.isPotShown());
    EXPECT_GT(scene.getBackground(), 0);
    EXPECT_EQ(SavedData::getInstance().musicUnlocked[0], 1);
    kit::SetDrawRecording(true);
    scene.draw();
    ASSERT_FALSE(kit::DrawRecords().empty());
    EXPECT_EQ(kit::DrawRecords()[0].handle, scene.getBackground());
}

// The menu music against the offline mixer.
class MenuMusicTest : public MenuTest {
  protected:
    static std::vector<int16_t> mix(int frames) {
        std::vector<int16_t> buf(static_cast<size_t>(frames) * 2);
        kit::MixAudio(buf.data(), frames);
        return buf;
    }
    static long long energy(const std::vector<int16_t>& buf) {
        long long sum = 0;
        for (int16_t v : buf) sum += std::abs(static_cast<int>(v));
        return sum;
    }
};

TEST_F(MenuMusicTest, LoadsOnceLoopsAndRestartsOnlyAfterAStop) {
    BGM& bgm = BGM::getInstance();
    bgm.volume = 100;
    EXPECT_EQ(bgm.handle, 0);
    bgm.playMenu();
    int handle = bgm.handle;
    ASSERT_GT(handle, 0);
    EXPECT_EQ(IsSoundPlaying(handle), 1);
    std::vector<int16_t> opening = mix(44100);
    std::vector<int16_t> next = mix(4410);
    EXPECT_GT(energy(opening), 0);

    // While it plays a second call changes nothing: the music goes on where it was.
    StopSoundHandle(handle);
    bgm.playMenu();  // restarts from the start after the stop
    EXPECT_EQ(bgm.handle, handle);
    EXPECT_EQ(mix(44100), opening);
    bgm.playMenu();
    EXPECT_EQ(mix(4410), next);

    // Past the end of the track it goes on from its loop start: what follows the end is what followed
    // the loop start the first time.
    OggVorbis_File vf;
    ASSERT_EQ(ov_fopen((std::string(TALVESK_GAME_DIR) + "/" + BGM::PATH).c_str(), &vf), 0);
    const int64_t total = ov_pcm_total(&vf, -1);
    ov_clear(&vf);
    const int loopFrame = BGM::LOOP_START_MS * 44100 / 1000;
    StopSoundHandle(handle);
    bgm.playMenu();
    mix(loopFrame);
    std::vector<int16_t> afterLoopStart = mix(4410);
    mix(static_cast<int>(total - loopFrame - 4410));
    EXPECT_EQ(IsSoundPlaying(handle), 1);
    std::vector<int16_t> afterEnd = mix(4410);
    EXPECT_GT(energy(afterEnd), 0);
    EXPECT_EQ(afterEnd, afterLoopStart);

    // Freed by the title menu, the next call loads it again.
    {
        RecordingListener listener;
        MenuScene scene(&listener, nullptr);
        EXPECT_EQ(bgm.handle, handle);
    }
    EXPECT_EQ(bgm.handle, 0);
    EXPECT_EQ(IsSoundPlaying(handle), -1);
    bgm.playMenu();
    EXPECT_GT(bgm.handle, 0);
    EXPECT_EQ(IsSoundPlaying(bgm.handle), 1);

    // The music volume applies.
    FreeSoundHandle(bgm.handle);
    bgm.handle = 0;
    bgm.volume = 0;
    bgm.playMenu();
    EXPECT_EQ(energy(mix(4410)), 0);
    bgm.volume = 0;
}

}  // namespace
