// The drawing calls on the null backend: real handles and sizes, no window, calls recorded.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "../../kit/src/internal/Hooks.h"
#include "DrawTestSupport.h"
#include "FillScene.h"
#include "kit/kit.h"

namespace {

// Every test runs on a renderer started afresh. root_ is a member, so it is built before SetUp and
// destroyed after TearDown: plain names such as "sprite.png" resolve in its folder for the whole
// test.
class NullDrawTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The GL fixture makes the same RendererStartup call with a context current, so having
        // none is the precondition of these tests.
        ASSERT_EQ(SDL_GL_GetCurrentContext(), nullptr);
        ASSERT_TRUE(kit::RendererStartup(1280, 960));
        ASSERT_TRUE(
            drawtest::WritePng(root_.Path("sprite.png"), 30, 20, drawtest::Solid(30, 20, 10, 20, 30)));
        ASSERT_TRUE(drawtest::WriteJpeg(root_.Path("photo.jpg"), 40, 24));
        // The eight signature bytes are right and the rest is not PNG data, so a look at the
        // signature alone would accept this file.
        std::ofstream(root_.Path("broken.png"), std::ios::binary) << "\x89PNG\r\n\x1a\n-not-really";
        SetBlendRule(BLEND_NONE, 255);
        SetDrawTint(255, 255, 255);
        // Recording is still off here; a test that reads records switches it on itself and starts
        // from an empty list.
        kit::ClearDrawRecords();
    }
    void TearDown() override {
        kit::SetDrawRecording(false);
        kit::ClearDrawRecords();
        kit::RendererShutdown();
    }
    drawtest::TempDataRoot root_;
};

TEST_F(NullDrawTest, ImagesHaveRealSizesWithoutAWindow) {
    int png = LoadImageToHandle("sprite.png", 0);
    int jpg = LoadImageToHandle("photo.jpg", 0);
    ASSERT_GT(png, 0);
    ASSERT_GT(jpg, 0);
    EXPECT_NE(png, jpg);
    int w = 0, h = 0;
    EXPECT_EQ(QueryImageSize(png, &w, &h), 0);
    EXPECT_EQ(w, 30);
    EXPECT_EQ(h, 20);
    EXPECT_EQ(QueryImageSize(jpg, &w, &h), 0);
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 24);

    int tiles[6];
    // Three columns by two rows of 10 x 10 tiles cover the 30 x 20 sheet exactly.
    ASSERT_EQ(LoadImageTiles("sprite.png", 6, 3, 2, 10, 10, tiles, 0), 0);
    for (int t : tiles) {
        EXPECT_GT(t, 0);
        EXPECT_EQ(QueryImageSize(t, &w, &h), 0);
        EXPECT_EQ(w, 10);
        EXPECT_EQ(h, 10);
    }
    // The sevens show that a failing call writes -1 to each element instead of leaving the array
    // alone. Two tiles of 20 need 40 pixels each way, more than the sheet's 30 x 20.
    int bad[4] = {7, 7, 7, 7};
    EXPECT_EQ(LoadImageTiles("sprite.png", 4, 2, 2, 20, 20, bad, 0), -1) << "tiles larger than the sheet";
    for (int t : bad) EXPECT_EQ(t, -1);
}

TEST_F(NullDrawTest, MissingOrBrokenFilesFailWithOneDebugLine) {
    ClearDebugText();
    EXPECT_EQ(LoadImageToHandle("nothing/here.png", 0), -1);
    EXPECT_EQ(LoadImageToHandle("broken.png", 0), -1);
    int tiles[2];
    // tiles starts uninitialised, so the two reads below depend on the call filling the array even
    // when it fails.
    EXPECT_EQ(LoadImageTiles("nothing.png", 2, 2, 1, 8, 8, tiles, 0), -1);
    EXPECT_EQ(tiles[0], -1);
    EXPECT_EQ(tiles[1], -1);
    EXPECT_EQ(DrawImageFile(0, 0, "nothing.png", 1), -1);
    const auto& lines = kit::DebugTextLines();
    // Four failing calls, four lines: the failed tile load reports once, not once per tile.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find("nothing/here.png"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("broken.png"), std::string::npos) << lines[1];
    ClearDebugText();
}

// A header claiming more than the kit takes (8192 a side, 16M pixels) is refused with its own debug line.
TEST_F(NullDrawTest, PicturesClaimingAHugeSizeAreRefused) {
    drawtest::WriteHugeClaimingPictures(root_.Path("huge.png"), root_.Path("huge.jpg"));
    // One pixel over the side limit but only 8193 pixels in all, so the limit on a side must
    // refuse it, not the one on the total. edge.png, at exactly 8192, must still load.
    ASSERT_TRUE(drawtest::WritePng(root_.Path("wide.png"), 8193, 1, drawtest::Solid(8193, 1, 1, 2, 3)));
    ASSERT_TRUE(drawtest::WritePng(root_.Path("edge.png"), 8192, 2, drawtest::Solid(8192, 2, 1, 2, 3)));
    ClearDebugText();
    EXPECT_EQ(LoadImageToHandle("huge.png", 0), -1);
    EXPECT_EQ(LoadImageToHandle("huge.jpg", 0), -1);
    EXPECT_EQ(LoadImageToHandle("wide.png", 0), -1);
    EXPECT_GT(LoadImageToHandle("edge.png", 0), 0);
    const auto& lines = kit::DebugTextLines();
    ASSERT_EQ(lines.size(), 3u);
    // The order of the lines doesn't matter, but the file name and the words for "too large" must
    // stand in the same line.
    for (const char* name : {"huge.png", "huge.jpg", "wide.png"}) {
        bool said = false;
        for (const auto& line : lines)
            said |= line.find(name) != std::string::npos && line.find("大きすぎ") != std::string::npos;
        EXPECT_TRUE(said) << name;
    }
    ClearDebugText();
}

TEST_F(NullDrawTest, HandleRulesAndRecords) {
    int img = LoadImageToHandle("sprite.png", 0);
    int font = MakeFontHandle("メイリオ", 16, 2, FONT_TYPE_ANTIALIASING_EDGE);
    ASSERT_GT(font, 0);
    EXPECT_GT(MeasureTextWidth("表示", 4, font), 20) << "fonts measure on the null backend too";
    kit::SetDrawRecording(true);
    // 300 is out of range on purpose: the record below must hold 255.
    SetBlendRule(BLEND_ADD, 300);
    SetDrawTint(10, 20, 30);
    DrawImageRotatedFloat(12.5f, 40.0f, 1.0, 0.5, img, 1);
    DrawFormattedTextWithFont(5, 6, PackColor(255, 255, 255), font, "%d点", 42);
    // Handles keep growing for the whole process: no number but the largest is surely unused.
    for (int dead : {-1, 0, std::numeric_limits<int>::max()}) {
        DrawImageAt(0, 0, dead, 1);
        DrawRingGauge(0, 0, 50, dead);
        DrawTextWithFont(0, 0, "x", 0, dead);
        EXPECT_EQ(FreeImageHandle(dead, 0), -1);
    }
    // A valid draw after the dead ones shows that recording still works. With the image and the
    // text it makes three records, so the nine dead draws above left none.
    DrawRectShape(1, 2, 3, 4, PackColor(1, 2, 3), 1);
    // Bound once and read again after the clear further down, so the second half relies on this
    // being the live list and not a copy.
    const auto& r = kit::DrawRecords();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_STREQ(r[0].op, "DrawImageRotatedFloat");
    EXPECT_EQ(r[0].handle, img);
    EXPECT_EQ(r[0].x, 12.5f);
    EXPECT_EQ(r[0].y, 40.0f);
    EXPECT_EQ(r[0].blendMode, BLEND_ADD);
    EXPECT_EQ(r[0].blendStrength, 255) << "strength is clamped";
    EXPECT_EQ(r[0].tintG, 20);
    EXPECT_EQ(r[1].handle, font);
    EXPECT_EQ(r[1].text, "42点");
    EXPECT_STREQ(r[2].op, "DrawRectShape");
    // The third and fourth arguments are the opposite corner, not a width and height: from (1, 2)
    // the record ends at (3, 4).
    EXPECT_EQ(r[2].x2, 3.0f);
    EXPECT_EQ(r[2].y2, 4.0f);
    EXPECT_EQ(r[2].fill, 1);

    // Gauges, bars and lines are recorded with what sizes them.
    kit::ClearDrawRecords();
    DrawRectShape(63, 927, 833, 932, PackColor(255, 0, 0), 0);
    DrawSegment(63, 40, 833, 920, PackColor(0, 64, 128), 1);
    DrawRingGauge(448, 160, 37.5, img, 12.5);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].x2, 833.0f);
    EXPECT_EQ(r[0].y2, 932.0f);
    EXPECT_EQ(r[0].fill, 0);
    EXPECT_STREQ(r[1].op, "DrawSegment");
    EXPECT_EQ(r[1].x2, 833.0f);
    EXPECT_EQ(r[1].y2, 920.0f);
    EXPECT_STREQ(r[2].op, "DrawRingGauge");
    EXPECT_EQ(r[2].percent, 37.5);
    EXPECT_EQ(r[2].startPercent, 12.5);

    // Recording stays on from here, so the empty list at the end proves that draws with a freed
    // image or font are dropped.
    kit::ClearDrawRecords();
    EXPECT_EQ(FreeImageHandle(img, 0), 0);
    EXPECT_EQ(FreeImageHandle(img, 0), -1) << "a freed handle stays dead";
    DrawImageAt(0, 0, img, 1);
    int w = 5, h = 5;
    EXPECT_EQ(QueryImageSize(img, &w, &h), -1);
    EXPECT_EQ(FreeFontHandle(font), 0);
    DrawTextWithFont(0, 0, "x", 0, font);
    EXPECT_TRUE(kit::DrawRecords().empty());

    std::vector<unsigned char> px;
    // The null backend has no pixels to give, so reading the screen and saving it must both report
    // failure.
    EXPECT_FALSE(kit::ReadScreenPixels(px, w, h));
    EXPECT_EQ(kit::SaveScreenshotPng(root_.Path("shot.png").c_str()), -1);
}

TEST_F(NullDrawTest, HandlesMayBeFreedAfterShutdown) {
    int img = LoadImageToHandle("photo.jpg", 0);
    // Set only around the creation of the target and put back to 0 before anything else is made.
    SetImageCreateOption(1);
    int target = MakeRenderTargetImage(16, 16, 1);
    SetImageCreateOption(0);
    int font = MakeFontHandle("メイリオ", 20, 2, FONT_TYPE_ANTIALIASING);
    EXPECT_EQ(SelectDrawTarget(target), 0);
    EXPECT_EQ(SelectDrawTarget(img), -1) << "a loaded picture is not a draw target";
    SelectDrawTarget(DRAW_TARGET_SCREEN);
    // The three frees below run with no renderer. Their results aren't checked; the test is that
    // they return and that a new start still works.
    kit::RendererShutdown();
    FreeImageHandle(img, 0);
    FreeImageHandle(target, 0);
    FreeFontHandle(font);
    // TearDown shuts the renderer down, so one is started again for it.
    ASSERT_TRUE(kit::RendererStartup(1280, 960));
}

// The frame's fill figure without a window: every kind of draw by the pixels it covers on its target.
TEST_F(NullDrawTest, FillFigureCountsThePixelsEachDrawCovers) {
    // Fill counting is on for as long as this object lives: its constructor switches it on and its
    // destructor off.
    drawtest::FillScene scene;
    scene.Load(root_);
    std::vector<drawtest::FillCase> cases = scene.Cases();
    // Ends the current frame, so the cases start from a figure of 0.
    kit::RendererPresent(0, 0);
    EXPECT_EQ(kit::CurrentFrameFillPixels(), 0);
    // The cases share one frame; each result is the growth of the figure during that case, so
    // there is no present between them.
    std::vector<double> got = drawtest::MeasureFill(cases);
    drawtest::ExpectFill(cases, got);
    EXPECT_EQ(kit::CurrentFrameBatchCount(), 0) << "draw calls are a gl figure";
    kit::RendererPresent(0, 0);
    EXPECT_EQ(kit::CurrentFrameFillPixels(), 0) << "a present starts the next frame's figure";
}

}  // namespace
