/*
 * Checks the sound effects, which are asked for by setting a flag per slot and started together by
 * the next update. load must come first, as it creates the handles at a given volume; update then
 * plays the flagged slots and clears the flags. Loudness is judged from the energy of the mixed
 * output. SE is a singleton, so it is reset before and after each test.
 */
#include "app/SE.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "SoundTestKit.h"

namespace {
class SETest : public SoundKitTest {
  protected:
    void SetUp() override {
        SoundKitTest::SetUp();
        SE::getInstance().resetForTest();
    }
    void TearDown() override {
        SE::getInstance().resetForTest();
        SoundKitTest::TearDown();
    }
};
}  // namespace

TEST_F(SETest, RequestsLastUntilTheEndOfTheFrame) {
    SE& se = SE::getInstance();
    se.load(100);
    se.request[SeId::Hit] = true;
    se.request[SeId::Hit] = true;
    se.request[SeId::Graze] = true;
    se.update();
    for (int slot = 0; slot < SeId::Count; ++slot) EXPECT_FALSE(se.request[slot]) << slot;
    // A request made after this frame's update waits for the next one.
    se.request[SeId::Select] = true;
    EXPECT_TRUE(se.request[SeId::Select]);
    se.update();
    EXPECT_FALSE(se.request[SeId::Select]);
}

TEST_F(SETest, LoadsEverySlotInItsOrderAtTheVolume) {
    SE& se = SE::getInstance();
    // A request made before loading is dropped by load, as checked below.
    se.request[SeId::Bom] = true;
    se.load(50);
    EXPECT_EQ(se.volume, 50);
    EXPECT_FALSE(se.request[SeId::Bom]);
    ASSERT_EQ(se.handles.size(), 32u);
    // The cursor sound first, then slots 0..27, then 29, 30, 31.
    EXPECT_EQ(se.handles[0], se.handle[SeId::UpDown]);
    // The extra handle in front shifts slots 0 to 27 up by one. Slot 28 is absent from both loops,
    // so from 29 on position and slot agree again.
    for (int slot = 0; slot <= 27; ++slot) EXPECT_EQ(se.handles[1 + slot], se.handle[slot]) << slot;
    for (int slot = 29; slot <= 31; ++slot) EXPECT_EQ(se.handles[slot], se.handle[slot]) << slot;
    EXPECT_EQ(std::strcmp(SE::fileOf(SeId::HanabiFukidashi), SE::fileOf(SeId::HanabiFukidashi2)), 0);
    // Every slot has its own handle, also the two that share one file.
    std::set<int> distinct(se.handles.begin(), se.handles.end());
    EXPECT_EQ(distinct.size(), 32u);
    for (int h : se.handles) EXPECT_GT(h, 0);
}

TEST_F(SETest, AnEffectRequestedSeveralTimesPlaysOnce) {
    SE& se = SE::getInstance();
    se.load(100);
    const int frames = 2048;
    se.request[SeId::Hit] = true;
    se.update();
    long long once = mixedEnergy(frames);
    ASSERT_GT(once, 0);
    // The first playback is ended and a stretch mixed, so that none of it adds to the second
    // measurement.
    StopSoundHandle(se.handle[SeId::Hit]);
    mixedEnergy(frames);
    se.request[SeId::Hit] = true;
    se.request[SeId::Hit] = true;
    se.request[SeId::Hit] = true;
    se.update();
    // Equal energy means one copy was started; overlapping copies would be louder.
    EXPECT_EQ(mixedEnergy(frames), once);
    // Nothing requested: nothing more starts.
    StopSoundHandle(se.handle[SeId::Hit]);
    se.update();
    EXPECT_EQ(mixedEnergy(frames), 0);
}

TEST_F(SETest, TheVolumeScalesEveryEffect) {
    SE& se = SE::getInstance();
    se.load(100);
    se.request[SeId::Select] = true;
    se.update();
    long long full = mixedEnergy(4096);
    se.resetForTest();
    se.load(50);
    se.request[SeId::Select] = true;
    se.update();
    long long half = mixedEnergy(4096);
    ASSERT_GT(full, 0);
    // Level 127 of 255: about half as loud.
    EXPECT_NEAR(static_cast<double>(half) / full, 127.0 / 255.0, 0.05);
}
