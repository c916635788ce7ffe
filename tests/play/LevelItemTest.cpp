// The menu entry pictures: placement, and the slide-in, shake, blink and slide-out of LevelItem as drawn.
#include "play/LevelItem.h"

#include <gtest/gtest.h>

#include <optional>

#include "NullKitFixture.h"
#include "kit/image.h"
#include "kit/text.h"
#include "play/ItemFont.h"

namespace {

// Steps a menu entry through its counters and compares the draw calls it makes with values written
// out by hand. SetUp loads one picture for the test, updates() advances the entry by whole frames,
// and drawn() draws it once and hands back the recorded position, blend and tint. The rows in the
// tables hold total frame counts, so each loop advances only by the difference from the row
// before. The text entry is drawn directly and its records are read from the same recording.
class LevelItemTest : public NullKitSuite {
  protected:
    void SetUp() override {
        NullKitSuite::SetUp();
        picture = LoadImageToHandle("dat/image/board/pause_select00.png", 0);
        ASSERT_EQ(QueryImageSize(picture, &w, &h), 0);
    }
    void TearDown() override {
        // The picture is freed while the kit still runs, since the kit shuts down only after the
        // last test of the suite.
        FreeImageHandle(picture, 0);
        NullKitSuite::TearDown();
    }
    // Draws the item once; its record, or null when it was not drawn.
    std::optional<kit::DrawRecord> drawn(LevelItem& item) {
        // Records pile up until cleared, so without this records[0] would belong to an earlier
        // draw. An empty result afterwards means that this very draw produced no picture, which is
        // how the blink is seen.
        kit::ClearDrawRecords();
        item.draw();
        auto records = recordsOf("DrawImageAt");
        if (records.empty()) return std::nullopt;
        return records[0];
    }
    static void updates(LevelItem& item, int n) {
        for (int i = 0; i < n; i++) item.update();
    }
    int picture = -1;
    int w = 0, h = 0;
};

TEST_F(LevelItemTest, PlacedByCentreOrByTopLeftCorner) {
    // The constructor takes the centre and subtracts half the size in whole pixels, while
    // setPosition below takes the top left corner unchanged.
    LevelItem item(181, 601, picture, true);
    EXPECT_EQ(item.x, 181 - w / 2);
    EXPECT_EQ(item.y, 601 - h / 2);
    item.setPosition(180, 600);
    EXPECT_EQ(item.x, 180);
    EXPECT_EQ(item.y, 600);
    // -1 means that no shake is running. select() starts one at 0, whereas setSelected() changes
    // the selection without a shake.
    EXPECT_EQ(item.selectFrames, -1);
    item.select();
    EXPECT_EQ(item.selectFrames, 0);
    item.setSelected(true);
    EXPECT_EQ(item.selectFrames, -1);
    EXPECT_TRUE(item.selected);
}

TEST_F(LevelItemTest, SlidesInFromTheRightWhileFadingIn) {
    LevelItem item(0, 0, picture, true);
    item.setPosition(180, 600);
    struct Row {
        int frame;
        float x;  // an idle entry shakes by -4
        int blendMode, strength;
    };
    // Strength is 4 times the frame, so frame 30 gives 120 and frame 63 gives 252. At frame 64 it
    // would be 256, and the entry is drawn unblended instead. The slide starts 50 pixels right of
    // the resting 176 and is over by frame 60.
    const Row rows[] = {{0, 226, 1, 0},    {1, 224, 1, 4},    {30, 190, 1, 120},
                        {60, 176, 1, 240}, {63, 176, 1, 252}, {64, 176, 0, 255}};
    int frame = 0;
    for (const Row& r : rows) {
        updates(item, r.frame - frame);
        frame = r.frame;
        auto rec = drawn(item);
        ASSERT_TRUE(rec.has_value()) << r.frame;
        EXPECT_EQ(rec->x, r.x) << r.frame;
        EXPECT_EQ(rec->y, 600) << r.frame;
        EXPECT_EQ(rec->blendMode, r.blendMode) << r.frame;
        if (r.blendMode == 1) {
            EXPECT_EQ(rec->blendStrength, r.strength) << r.frame;
        }
    }
    // Blending and tint are set back.
    DrawRectShape(0, 0, 1, 1, 0, 1);
    // The last record is the plain rectangle drawn after the item, so it shows the state the item
    // left behind.
    EXPECT_EQ(kit::DrawRecords().back().blendMode, 0);
    EXPECT_EQ(kit::DrawRecords().back().tintR, 255);
}

TEST_F(LevelItemTest, ShakesForSixteenFramesAfterSelection) {
    LevelItem item(0, 0, picture, false);
    item.setPosition(180, 600);
    item.skipFadeIn();
    auto rec = drawn(item);
    ASSERT_TRUE(rec.has_value());
    EXPECT_EQ(rec->tintR, 64);
    EXPECT_EQ(rec->tintG, 64);
    EXPECT_EQ(rec->tintB, 64);
    EXPECT_EQ(rec->blendMode, 0);
    item.select();
    // Two frames left and two right at each width, from 4 pixels down to 1, then rest. The index
    // is the number of updates since select(), because the loop draws before it updates.
    const int shake[17] = {-4, -4, 4, 4, -3, -3, 3, 3, -2, -2, 2, 2, -1, -1, 1, 1, 0};
    for (int i = 0; i < 17; i++) {
        rec = drawn(item);
        ASSERT_TRUE(rec.has_value());
        EXPECT_EQ(rec->x, 180 + shake[i]) << i;
        EXPECT_EQ(rec->tintR, 255) << i;
        item.update();
    }
}

TEST_F(LevelItemTest, ChosenEntryBlinksThenSlidesOutToTheLeft) {
    LevelItem item(0, 0, picture, true);
    item.setPosition(180, 600);
    item.skipFadeIn();
    item.select();
    updates(item, 16);  // the shake is over
    item.finalize();
    struct Row {
        int decideFrames;
        bool shown;
        float x;
        int strength;  // -1: opaque
    };
    // The entry blinks in groups of four frames, two shown and two hidden, and keeps doing so
    // while it leaves: 26 leaves a remainder of 2, so it is hidden. From frame 17 the strength
    // drops by 16 a frame, so frame 24 gives 255 - 8 x 16 = 127, and frame 32 ends at 0. In hidden
    // rows x and strength are not read.
    const Row rows[] = {{0, true, 180, -1}, {1, true, 180, -1},  {2, false, 0, 0},     {3, false, 0, 0},
                        {4, true, 180, -1}, {16, true, 180, -1}, {17, true, 180, 239}, {24, true, 166, 127},
                        {26, false, 0, 0},  {32, true, 130, 0}};
    int at = 0;
    for (const Row& r : rows) {
        updates(item, r.decideFrames - at);
        at = r.decideFrames;
        ASSERT_EQ(item.decideFrames, r.decideFrames);
        auto rec = drawn(item);
        ASSERT_EQ(rec.has_value(), r.shown) << r.decideFrames;
        if (!r.shown) continue;
        EXPECT_EQ(rec->x, r.x) << r.decideFrames;
        EXPECT_EQ(rec->blendMode, r.strength < 0 ? 0 : 1) << r.decideFrames;
        if (r.strength >= 0) {
            EXPECT_EQ(rec->blendStrength, r.strength) << r.decideFrames;
        }
    }
    // The way out starts after 16 frames of blinking, so 32 decided frames hold 16 of fading.
    EXPECT_EQ(item.fadeOutFrames, 16);
}

TEST_F(LevelItemTest, CancelledEntrySlidesOutToTheRight) {
    LevelItem item(0, 0, picture, false);
    item.setPosition(180, 600);
    item.skipFadeIn();
    item.deselect();
    item.startCancelEffect();
    // The entry is not selected, so it rests at 180 - 4 = 176 and leaves to the right from there:
    // 14 pixels by frame 24, 50 by frame 32.
    const int rows[][3] = {{16, 176, -1}, {17, 176, 239}, {24, 190, 127}, {32, 226, 0}};
    int at = 0;
    for (const auto& r : rows) {
        updates(item, r[0] - at);
        at = r[0];
        auto rec = drawn(item);
        ASSERT_TRUE(rec.has_value()) << r[0];
        EXPECT_EQ(rec->x, r[1]) << r[0];
        EXPECT_EQ(rec->blendMode, r[2] < 0 ? 0 : 1) << r[0];
        EXPECT_EQ(rec->tintR, 64);
    }
    // setSelected clears every effect and counter.
    item.setSelected(true);
    EXPECT_FALSE(item.cancelEffect);
    EXPECT_EQ(item.fadeOutFrames, 0);
    EXPECT_EQ(item.cancelEffectFrames, 0);
    EXPECT_EQ(item.frame, 0);
}

TEST_F(LevelItemTest, TextEntryStepsLeftWhenSelectedAndIsDimmedOtherwise) {
    int font = MakeFontHandle("メイリオ", 16, 3, 19, -1, -1, 0, -1);
    ItemFont item(300, 400, "はじめから", font, (int)PackColor(255, 255, 255));
    item.draw();
    item.selected = true;
    item.draw();
    // Nothing is cleared between the two draws, so the first record is the unselected entry and
    // the second the selected one.
    auto texts = recordsOf("DrawTextWithFont");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].x, 300);
    EXPECT_EQ(texts[0].tintR, 100);
    EXPECT_EQ(texts[1].x, 295);
    EXPECT_EQ(texts[1].tintR, 255);
    EXPECT_EQ(texts[1].text, "はじめから");
    FreeFontHandle(font);
}

}  // namespace
