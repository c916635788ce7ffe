// The banner and auto-saving picture before each boss appearance, and the field-clearing frame.
#include "play/ChapterClear.h"

#include <gtest/gtest.h>

#include "NullKitFixture.h"
#include "app/GameCounter.h"
#include "kit/random.h"

namespace {

// A chapter whose boss appears at fixed frames (null: a boss without an appearance table).
class FixedChapterClear : public ChapterClear {
  public:
    explicit FixedChapterClear(const int* frames) : ChapterClear(nullptr), frames(frames) {}
    const int* appearFrames() const override { return frames; }
    // Borrowed, not copied: the array must outlive the object.
    const int* frames;
};

const int APPEAR[3] = {2150, 3700, 6120};

class ChapterClearTest : public NullKitSuite {
  protected:
    void SetUp() override {
        NullKitSuite::SetUp();
        // The counter is a singleton shared by all tests in the process, so it is reset on both
        // sides of each one.
        GameCounter::getInstance().reset();
    }
    void TearDown() override {
        GameCounter::getInstance().reset();
        NullKitSuite::TearDown();
    }
    // One frame of play: the task's update, then the game counter moves on.
    static void frame(ChapterClear& clear) {
        // The update must come first, so that it sees the frame number just set and not the one
        // after it.
        clear.update();
        GameCounter::getInstance().set(GameCounter::getInstance().get() + 1);
    }
};

TEST_F(ChapterClearTest, FieldIsClearedTwoHundredFramesBeforeEachAppearance) {
    FixedChapterClear clear(APPEAR);
    FixedChapterClear noBoss(nullptr);
    for (int f = 0; f < 7000; f++) {
        GameCounter::getInstance().set(f);
        // Each is an appearance minus 200: 2150 gives 1950, 3700 gives 3500, 6120 gives 5920.
        bool expected = f == 1950 || f == 3500 || f == 5920;
        ASSERT_EQ(clear.isBossLeadInFrame(), expected) << f;
        ASSERT_FALSE(noBoss.isBossLeadInFrame());
    }
}

TEST_F(ChapterClearTest, BannersAppearFiftyFramesAfterTheClearingAndLast190Frames) {
    FixedChapterClear clear(APPEAR);
    for (int appearance : APPEAR) {
        // One frame early, so the first call must show nothing and the second, at appearance -
        // 150, creates the pair.
        GameCounter::getInstance().set(appearance - 151);
        frame(clear);
        EXPECT_TRUE(clear.actors.empty()) << appearance;
        frame(clear);  // appearance - 150
        ASSERT_EQ(clear.actors.size(), 2u) << appearance;
        // The same object runs all three appearances, so the 190 left by the previous one must
        // restart from 1 here.
        EXPECT_EQ(clear.counter, 1);
        const ChapterClear::Actor& left = clear.actors[0];
        const ChapterClear::Actor& right = clear.actors[1];
        EXPECT_EQ(left.direction, 0);
        EXPECT_EQ(right.direction, 1);
        // The two banners mirror each other about x = 448: 638 and 258 are both 190 away.
        EXPECT_FLOAT_EQ(left.x, 638);  // moved once at speed 10
        EXPECT_FLOAT_EQ(right.x, 258);
        EXPECT_EQ(left.y, 200);
        EXPECT_EQ(right.y, 245);
        // 34 more updates make 35 in all, the end of the slide-in: nearly stopped and fully
        // opaque.
        for (int i = 1; i < 35; i++) frame(clear);
        EXPECT_NEAR(clear.actors[0].speed, 0.1f, 1e-4);
        EXPECT_NEAR(clear.actors[0].alpha, 255.0f, 1e-3);
        // 155 more bring the total to 190 with both banners still there; the next update removes
        // them and leaves the counter at 190.
        for (int i = 35; i < 190; i++) frame(clear);
        EXPECT_EQ(clear.actors.size(), 2u);
        frame(clear);
        EXPECT_TRUE(clear.actors.empty()) << appearance;
        EXPECT_EQ(clear.counter, 190);
        kit::ClearDrawRecords();
        clear.draw();
        EXPECT_TRUE(kit::DrawRecords().empty());
    }
}

TEST_F(ChapterClearTest, AutoSavingPictureFadesInFlickersAndFadesOut) {
    FixedChapterClear clear(APPEAR);
    GameCounter::getInstance().set(APPEAR[0] - 150);
    struct Row {
        int counter;
        int low, high;  // strength range of the auto-saving picture
    };
    // The fixed values fit a slope of 128 / 35 a frame with the fraction dropped: 34 * 128 / 35
    // gives 124 on the way in, and 128 - 62 = 66 at counter 172, 17 frames into the fade-out.
    const Row rows[] = {{1, 3, 3},       {34, 124, 124},  {36, 128, 256}, {100, 128, 256},
                        {154, 128, 256}, {155, 128, 128}, {172, 66, 66},  {189, 4, 4}};
    // Rows must stay in ascending order, because one object is only ever stepped forward to the
    // next counter.
    for (const Row& r : rows) {
        while (clear.counter < r.counter || clear.actors.empty()) frame(clear);
        kit::ClearDrawRecords();
        clear.draw();
        auto pictures = recordsOf("DrawImageRotatedFloat");
        ASSERT_EQ(pictures.size(), 3u) << r.counter;
        EXPECT_EQ(pictures[0].handle, clear.savingPicture);
        EXPECT_EQ(pictures[0].x, 448);
        EXPECT_EQ(pictures[0].y, 150);
        EXPECT_EQ(pictures[0].blendMode, 1);
        // Flicker rows allow 256, above 255, so they check the raw flickerAlpha instead of the
        // recorded strength.
        int strength = r.high > 255 ? clear.flickerAlpha : pictures[0].blendStrength;
        EXPECT_GE(strength, r.low) << r.counter;
        EXPECT_LE(strength, r.high) << r.counter;
        EXPECT_EQ(pictures[1].handle, clear.banner);
    }
}

TEST_F(ChapterClearTest, FlickerDrawsExactly120SeededNumbersPerAppearance) {
    // The reference run: 120 numbers are used up, and the one after them marks the generator's
    // position.
    SeedRandom(1234, 0);
    for (int i = 0; i < 120; i++) RandomUpTo(128);
    int expectedNext = RandomUpTo(1000);

    SeedRandom(1234, 0);
    FixedChapterClear clear(APPEAR);
    // Frames 3300 to 4099 hold the whole display for 3700, frames 3550 to 3739, and touch neither
    // neighbouring appearance.
    GameCounter::getInstance().set(APPEAR[1] - 400);
    for (int i = 0; i < 800; i++) frame(clear);
    // Matches only if the updates took 120 numbers; one more or fewer would shift the sequence.
    // Nothing is drawn here, so the numbers must come from update.
    EXPECT_EQ(RandomUpTo(1000), expectedNext);
}

}  // namespace
