// The title menu's entry animation and its shine lines.
#include <cmath>

#include "app/Helpers.h"
#include "kit/image.h"
#include "kit/random.h"
#include "menu/MenuFixture.h"
#include "menu/MenuItem.h"
#include "menu/ShineLineIn.h"
#include "menu/ShineLineMgr.h"
#include "menu/ShineLineOut.h"

namespace {

class MenuItemTest : public MenuTest {};

TEST_F(MenuItemTest, OffsetsOfIdleSelectedAndChosenEntries) {
    int tiles[10];
    ASSERT_EQ(LoadImageTiles("dat/image/menu/menuItem.png", 10, 1, 10, 264, 40, tiles), 0);
    MenuItem item(3, tiles[3], false);
    EXPECT_EQ(item.y, 45 + 36 * 3);
    EXPECT_EQ(item.shakeOffset(), -4);
    EXPECT_EQ(item.fadeInOffset(), 50);
    item.select();
    const int shake[8] = {-4, 4, -3, 3, -2, 2, -1, 1};
    // Each offset is held for two frames and read before the update, so frames 0 and 1 both expect
    // -4 and frames 14 and 15 expect 1.
    for (int frame = 0; frame < 16; frame++) {
        EXPECT_EQ(item.shakeOffset(), shake[frame / 2]) << frame;
        item.update();
    }
    EXPECT_EQ(item.shakeOffset(), 0);
    // With the 16 updates above this makes 66, enough for the fade-in offset to run from 50 down
    // to 0.
    for (int i = 0; i < 50; i++) item.update();
    EXPECT_EQ(item.fadeInOffset(), 0);
    EXPECT_EQ(item.slideOutOffset(), 0);
    item.finalize();
    std::vector<bool> shown;
    kit::SetDrawRecording(true);
    // The draw follows the update, so the first picture belongs to the first frame after
    // finalize(); the blink then repeats every four frames.
    for (int frame = 1; frame <= 8; frame++) {
        item.update();
        kit::ClearDrawRecords();
        item.draw();
        shown.push_back(!kit::DrawRecords().empty());
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, false, false, true, true, false, false, true}));
    for (int i = 0; i < 24; i++) item.update();  // decided counter 32: 16 frames of fade-out
    EXPECT_EQ(item.fadeOutCounter, 16);
    // The cast truncates toward zero, so -30 means the easing has come down to 0 at its end.
    EXPECT_EQ(item.slideOutOffset(), (int)(easeDown(1.0f, 30) - 30));
    EXPECT_EQ(item.slideOutOffset(), -30);
    kit::SetDrawRecording(false);
    for (int tile : tiles) FreeImageHandle(tile);
}

TEST_F(MenuItemTest, InwardLinesRunToTheCentreAndDie) {
    SeedRandom(3);
    ShineLineIn line(863 + 200, 308);
    // The start is 200 to the right of the centre at the same height, so the angle is pi, pointing
    // left.
    EXPECT_FLOAT_EQ(line.angle, std::atan2(0.0f, -200.0f));
    EXPECT_GE(line.speed, 2.5f);
    EXPECT_LE(line.speed, 5.0f);
    int frames = 0;
    while (line.update() && frames < 1000) frames++;
    EXPECT_LT(frames, 1000);
    EXPECT_LT(std::fabs(line.tailX - 863), 10.0f);
    // Even at the top speed of 5, covering 200 pixels takes 40 frames.
    EXPECT_GT(frames, 200 / 5);
}

TEST_F(MenuItemTest, TheShineStaysBoundedAndRepeatsFromItsSeed) {
    SeedRandom(5);
    int counts[2];
    int nextDraw[2];
    for (int run = 0; run < 2; run++) {
        SeedRandom(5);
        ShineLineMgr shine;
        for (int i = 0; i < 1000; i++) shine.update();
        counts[run] = shine.getCount();
        // Equal counts could hide a different use of random numbers; an equal next value shows
        // that both runs left the generator at the same point.
        nextDraw[run] = RandomUpTo(1000000);
    }
    EXPECT_EQ(counts[0], counts[1]);
    EXPECT_EQ(nextDraw[0], nextDraw[1]);
    // About three lines a frame, each living at most a few dozen frames.
    EXPECT_GT(counts[0], 30);
    EXPECT_LT(counts[0], 600);

    ShineLineOut out(863, 308);
    EXPECT_TRUE(out.headMoving);
    EXPECT_GE(out.alpha, 50);
    int frames = 0;
    while (out.update() && frames < 10000) frames++;
    EXPECT_LT(frames, 10000);
    // The update that ends the line is not counted, so 29 means it ended on the 30th call at the
    // earliest.
    EXPECT_GE(frames, 29);
}

}  // namespace
