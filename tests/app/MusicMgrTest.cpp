/*
 * Plays chapter and boss music through the sound test kit and checks what a MusicMgr shows and
 * sounds like between play and stop. play picks the track and sets its title, update moves the
 * title and its alpha one frame on, and draw paints the title once its alpha is above 0. The
 * volume comes from the BGM singleton, which outlives a test, so the fixture sets it before each
 * one.
 */
#include "app/MusicMgr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "SoundTestKit.h"
#include "app/BGM.h"
#include "kit/text.h"

namespace {
class MusicMgrTest : public SoundKitTest {
  protected:
    void SetUp() override {
        SoundKitTest::SetUp();
        // A test here sets this shared volume to 0, which would silence the energy checks of a
        // later one.
        BGM::getInstance().volume = 100;
    }
};

int measure(const MusicMgr& m) {
    return MeasureTextWidth(m.title, static_cast<int>(std::strlen(m.title)), m.font, 0);
}
}  // namespace

TEST_F(MusicMgrTest, TheTitleSlidesInStaysAndFades) {
    MusicMgr music(0);
    music.play(false);
    ASSERT_NE(music.title, nullptr);
    EXPECT_STREQ(music.title, MusicMgr::titleOf(0));
    // The title's right edge starts at x = 896, so a longer title starts further left.
    const float startX = 896.0f - static_cast<float>(measure(music));
    EXPECT_EQ(music.titleX, startX);
    EXPECT_EQ(music.titleY, 938.0f);
    // While fading in, alpha after update n is 8 * (n - 1), capped at 255: 8 at 2, 248 at 32, and
    // 256 becomes 255 at 33, where the slide ends too. It holds through 361, then drops by 4 an
    // update: 251 at 362, 3 at 424, and 0 rather than -1 at 425.
    struct Step {
        int updates;  // total updates so far
        float x, alpha;
    } steps[] = {
        {1, startX - 1, 0},     {2, startX - 2, 8},      {32, startX - 32, 248},
        {33, startX - 33, 255}, {361, startX - 33, 255}, {362, startX - 33, 251},
        {424, startX - 33, 3},  {425, startX - 33, 0},   {500, startX - 33, 0},
    };
    int done = 0;
    for (const Step& s : steps) {
        // The count carries over from step to step, so the table must stay in rising order of
        // updates.
        for (; done < s.updates; ++done) EXPECT_TRUE(music.update());
        EXPECT_EQ(music.titleX, s.x) << "after " << s.updates;
        EXPECT_EQ(music.titleAlpha, s.alpha) << "after " << s.updates;
    }
    music.stop();
    EXPECT_EQ(music.handle, -1);
}

TEST_F(MusicMgrTest, TitlesAndLoopStartsFollowTheTrackTable) {
    EXPECT_EQ(MusicMgr::loopStartMs(1), 30857);
    EXPECT_EQ(MusicMgr::loopStartMs(7), 2909);
    EXPECT_EQ(MusicMgr::loopStartMs(12), 0);
    MusicMgr music(3);
    // The flag picks the boss theme: for chapter 3 that is track 10, and false gives track 3.
    music.play(true);
    EXPECT_STREQ(music.title, MusicMgr::titleOf(10));
    music.stop();
    music.play(false);
    EXPECT_STREQ(music.title, MusicMgr::titleOf(3));
    music.stop();
}

TEST_F(MusicMgrTest, TheExtraChapterCyclesThroughEveryBossTheme) {
    MusicMgr music(5);
    for (int k = 0; k < 9; ++k) {
        music.play(true);
        EXPECT_EQ(music.bossThemeCycle, k + 1);
        EXPECT_STREQ(music.title, "♪EXTRA");
        // Past the last chapter's theme the turn starts again at the first, so a file always exists.
        EXPECT_GT(music.handle, 0) << "play " << k;
        music.stop();
    }
    // Only a boss play moves the turn on, so the count stays at 9.
    music.play(false);
    EXPECT_EQ(music.bossThemeCycle, 9);
    music.stop();
}

TEST_F(MusicMgrTest, OnlyChapterFourLoadsTheTrackAhead) {
    {
        MusicMgr other(3);
        EXPECT_EQ(other.preloadedHandle, -1);
    }
    MusicMgr music(4);
    EXPECT_GT(music.preloadedHandle, 0);
    music.play(true);
    music.stop();
    EXPECT_GT(music.preloadedHandle, 0);  // stop leaves the track loaded ahead alone
    music.playPreloaded();
    EXPECT_STREQ(music.title, "Decade");
    EXPECT_EQ(music.counter, 0);
    EXPECT_EQ(music.titleSpeed, -1.0f);
    EXPECT_TRUE(IsSoundPlaying(music.preloadedHandle) == 1);
}

TEST_F(MusicMgrTest, DrawsTheTitleOnlyWhileVisible) {
    kit::SetDrawRecording(true);
    kit::ClearDrawRecords();
    MusicMgr music(0);
    music.draw();  // no title yet
    EXPECT_TRUE(kit::DrawRecords().empty());
    music.play(false);
    music.update();
    kit::ClearDrawRecords();
    music.draw();  // alpha 0 on the first frame
    EXPECT_TRUE(kit::DrawRecords().empty());
    // Eleven updates in all, so alpha is 8 * 10 = 80 and the title is drawn.
    for (int i = 0; i < 10; ++i) music.update();
    kit::ClearDrawRecords();
    music.draw();
    ASSERT_EQ(kit::DrawRecords().size(), 1u);
    const kit::DrawRecord& r = kit::DrawRecords()[0];
    EXPECT_STREQ(r.op, "DrawTextWithFont");
    EXPECT_EQ(r.text, std::string(music.title));
    EXPECT_EQ(r.blendMode, 1);
    EXPECT_EQ(r.blendStrength, static_cast<int>(music.titleAlpha));
    EXPECT_EQ(r.x, static_cast<float>(static_cast<int>(music.titleX)));
    music.stop();
}

TEST_F(MusicMgrTest, PlaysLoopingAtTheMusicVolumeUntilStopped) {
    MusicMgr music(0);
    music.play(false);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_GT(mixedEnergy(4096), 0);
    music.stop();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(mixedEnergy(4096), 0);

    // Past the end of the track the music goes on from its loop start.
    music.play(false);
    // Mixing 22 * 44100 = 970200 samples takes the playback past the track's end.
    for (int second = 0; second < 22; ++second) mixedEnergy(44100);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_GT(mixedEnergy(4096), 0);
    music.stop();

    BGM::getInstance().volume = 0;
    music.play(false);
    EXPECT_EQ(mixedEnergy(4096), 0);
    music.stop();
}
