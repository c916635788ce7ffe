// Picture tests of the GL renderer on an offscreen context: small scenes against expected pixels.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "../../kit/src/internal/Hooks.h"
#include "DrawTestSupport.h"
#include "FillScene.h"
#include "GlFixture.h"
#include "kit/kit.h"

namespace {

using drawtest::Solid;
using drawtest::WritePng;

using drawtest::Rgba;

class GlDrawTest : public drawtest::GlScreenTest {
  protected:
    // Paints the background of a test area in a known colour.
    static void Background(int x1, int y1, int x2, int y2, int r, int g, int b) {
        // This leaves BLEND_NONE at 255 behind, so a caller that wants another rule must set it
        // after painting the background.
        SetBlendRule(BLEND_NONE, 255);
        DrawRectShape(x1, y1, x2, y2, PackColor(r, g, b), 1);
    }
};

// The pixel-decoding backend refuses a header claiming 30000 x 30000 before allocating a pixel.
TEST_F(GlDrawTest, PicturesClaimingAHugeSizeAreRefused) {
    drawtest::WriteHugeClaimingPictures(root_.Path("huge.png"), root_.Path("huge.jpg"));
    // The debug text is shared, so it is emptied first to make the count of two lines exact, one
    // for each refused file, and emptied again at the end.
    ClearDebugText();
    EXPECT_EQ(LoadImageToHandle("huge.png", 0), -1);
    EXPECT_EQ(LoadImageToHandle("huge.jpg", 0), -1);
    const auto& lines = kit::DebugTextLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("大きすぎ"), std::string::npos);
    EXPECT_NE(lines[1].find("huge.jpg"), std::string::npos);
    ClearDebugText();
}

TEST_F(GlDrawTest, BlendRulesAndStrength) {
    const int bg[3] = {20, 40, 60};
    const int src[3] = {200, 100, 50};
    int opaque = Image("opaque.png", 8, 8, Solid(8, 8, 200, 100, 50, 255));
    int half = Image("half.png", 8, 8, Solid(8, 8, 200, 100, 50, 128));
    // The first four fields are what is drawn with; alpha and additive say how the expected colour
    // is worked out, independently of the renderer.
    struct Case {
        int mode, strength, image, transparent;
        float alpha;  // weight of the source
        bool additive;
        const char* what;
    };
    // With alpha 128 red becomes 200 * 0.502 + 20 * 0.498, about 110. Where strength and picture
    // alpha are both 128 the weights multiply to 0.252 and red is about 65. Additive 128 keeps the
    // whole background: 20 + 100, or 120. BLEND_NONE ignores the strength, so 0 still copies.
    const Case cases[] = {
        {BLEND_NONE, 0, opaque, 1, 1.0f, false, "no blending copies"},
        {BLEND_NONE, 255, half, 1, 128 / 255.0f, false, "no blending keeps the picture's alpha"},
        {BLEND_NONE, 255, half, 0, 1.0f, false, "transparent 0 copies opaque"},
        {BLEND_ALPHA, 128, opaque, 1, 128 / 255.0f, false, "alpha 128"},
        {BLEND_ALPHA, 0, opaque, 1, 0.0f, false, "alpha 0 draws nothing"},
        {BLEND_ALPHA, 400, half, 1, 128 / 255.0f, false, "strength clamped to 255"},
        {BLEND_ALPHA, 128, half, 1, (128 / 255.0f) * (128 / 255.0f), false, "alpha times picture alpha"},
        {BLEND_ADD, 255, opaque, 1, 1.0f, true, "additive 255"},
        {BLEND_ADD, 128, opaque, 1, 128 / 255.0f, true, "additive 128"},
    };
    int i = 0;
    for (const Case& c : cases) {
        int x = 20 + i++ * 20;
        Background(x, 20, x + 8, 28, bg[0], bg[1], bg[2]);
        SetBlendRule(c.mode, c.strength);
        DrawImageAt(x, 20, c.image, c.transparent);
    }
    Snap();
    // The counter restarts so that this loop works out the same x for each case as the drawing
    // loop did.
    i = 0;
    for (const Case& c : cases) {
        int x = 20 + i++ * 20;
        int expect[3];
        for (int k = 0; k < 3; k++) {
            float v = c.additive ? bg[k] + src[k] * c.alpha : src[k] * c.alpha + bg[k] * (1.0f - c.alpha);
            expect[k] = std::min(255, static_cast<int>(std::lround(v)));
        }
        // The sample is taken in the middle of the 8 x 8 picture, away from its edges; the
        // tolerance of 3 leaves room for rounding to 8 bits.
        Near(Px(x + 4, 24), expect[0], expect[1], expect[2], 3, c.what);
    }
}

TEST_F(GlDrawTest, TintAndSamplingFilters) {
    int white = Image("white.png", 4, 4, Solid(4, 4, 255, 255, 255));
    SetDrawTint(128, 255, 0);
    DrawImageAt(10, 10, white, 1);
    // The tint stays in force until it is changed, so it goes back to white before the stripes are
    // drawn.
    SetDrawTint(255, 255, 255);
    // Black column, white column, stretched to 40 x 40.
    std::vector<unsigned char> stripes = Solid(2, 2, 0, 0, 0);
    // Only the right column's colour bytes are raised to 255; its alpha byte stays as Solid made
    // it.
    for (int y = 0; y < 2; y++)
        for (int k = 0; k < 3; k++) stripes[(y * 2 + 1) * 4 + k] = 255;
    int img = Image("stripes.png", 2, 2, stripes);
    SetSamplingFilter(0);
    // Each of the two texels covers 20 pixels, so with nearest sampling the colour changes exactly
    // between x = 119 and x = 120.
    DrawImageQuad(100, 100, 140, 100, 140, 140, 100, 140, img, 0);
    SetSamplingFilter(1);
    DrawImageQuad(200, 100, 240, 100, 240, 140, 200, 140, img, 0);
    Snap();
    Near(Px(12, 12), 128, 255, 0, 2, "tint");
    Near(Px(110, 120), 0, 0, 0, 1, "nearest, left");
    Near(Px(119, 120), 0, 0, 0, 1, "nearest, left edge");
    Near(Px(120, 120), 255, 255, 255, 1, "nearest, right");
    // The centre of pixel 219 is 19.5 / 40 across, or 0.975 texels. Between texel centres at 0.5
    // and 1.5 that gives white a weight of 0.475, a value near 121.
    Rgba mid = Px(219, 120);
    EXPECT_GT(mid.r, 60) << "bilinear blends across the middle";
    EXPECT_LT(mid.r, 200) << "bilinear blends across the middle";
}

TEST_F(GlDrawTest, RotatedMirroredAndQuad) {
    // Left half red, right half blue, 20 x 10.
    std::vector<unsigned char> px = Solid(20, 10, 255, 0, 0);
    for (int y = 0; y < 10; y++)
        for (int x = 10; x < 20; x++) {
            px[(y * 20 + x) * 4] = 0;
            px[(y * 20 + x) * 4 + 2] = 255;
        }
    int img = Image("halves.png", 20, 10, px);
    const double quarter = 1.5707963267948966;
    // The position is the picture's centre. Turned by a quarter, the 20 x 10 picture covers x 95
    // to 105 and y 90 to 110, so rows 94 and 105 fall in different halves.
    DrawImageRotated(100, 100, 1.0, quarter, img, 1);               // clockwise: the left half goes up
    DrawImageRotated(200, 100, 1.0, quarter, img, 1, 1);            // mirrored first: blue goes up
    DrawImageRotatedFloat(300.0f, 100.0f, 2.0, 0.0, img, 1);        // scaled twice
    // The corners go clockwise from the top left. The left edge runs from x = 400 at the top to
    // 380 at the bottom, so x = 385 is inside near row 138 and outside near row 102.
    DrawImageQuad(400, 100, 440, 100, 460, 140, 380, 140, img, 0);  // a trapezoid
    Snap();
    Near(Px(100, 94), 255, 0, 0, 1, "turned: red on top");
    Near(Px(100, 105), 0, 0, 255, 1, "turned: blue below");
    Near(Px(200, 94), 0, 0, 255, 1, "mirrored: blue on top");
    Near(Px(200, 105), 255, 0, 0, 1, "mirrored: red below");
    Near(Px(270, 100), 0, 0, 0, 0, "scaled: outside before the turn");
    Near(Px(265, 100), 0, 0, 0, 0, "scaled: outside");
    Near(Px(282, 100), 255, 0, 0, 1, "scaled: red at the left");
    Near(Px(318, 100), 0, 0, 255, 1, "scaled: blue at the right");
    Near(Px(385, 138), 255, 0, 0, 1, "quad: bottom-left corner widened");
    Near(Px(455, 138), 0, 0, 255, 1, "quad: bottom-right corner widened");
    Near(Px(385, 102), 0, 0, 0, 0, "quad: outside the top edge");
}

TEST_F(GlDrawTest, RingGaugeSectors) {
    int img = Image("ring.png", 100, 100, Solid(100, 100, 255, 255, 255));
    struct Case {
        double start, end;
    };
    // The first case is an empty sector that must draw nothing, and the last starts away from
    // zero. No bound equals a sample position, so no sample falls on a sector's edge.
    const Case cases[] = {{0, 0}, {0, 25}, {0, 60}, {0, 100}, {50, 100}};
    const double samples[] = {5, 20, 30, 45, 55, 65, 80, 95};  // percent of a turn, from twelve o'clock
    int i = 0;
    // The end percentage is passed before the image and the start after it. Centres 120 apart keep
    // the 100-pixel pictures from touching.
    for (const Case& c : cases) DrawRingGauge(100 + 120 * i++, 300, c.end, img, c.start);
    Snap();
    i = 0;
    for (const Case& c : cases) {
        int cx = 100 + 120 * i++;
        for (double t : samples) {
            double a = t / 100.0 * 6.283185307179586;
            // Sine goes to x and negative cosine to y because the turn starts at twelve o'clock
            // and runs clockwise with y pointing down. At 5 percent the offset is 11 right and 33
            // up; radius 35 stays well inside the picture.
            int x = cx + static_cast<int>(std::lround(std::sin(a) * 35));
            int y = 300 - static_cast<int>(std::lround(std::cos(a) * 35));
            bool inside = t > c.start && t < c.end;
            EXPECT_EQ(Px(x, y).r, inside ? 255 : 0)
                << "sector " << c.start << ".." << c.end << " at " << t << "%";
        }
    }
}

TEST_F(GlDrawTest, ClipAndOutlineCorners) {
    // The right and bottom bounds are exclusive: pixels 10 to 19 are drawn and 20 is not. The clip
    // must be opened to the whole screen again before the next shapes, which lie outside it.
    SetClipRect(10, 10, 20, 20);
    DrawRectShape(0, 0, 40, 40, PackColor(255, 255, 255), 1);
    SetClipRect(0, 0, 1280, 960);
    DrawRectShape(50, 50, 60, 60, PackColor(0, 255, 0), 0);
    DrawSegment(100, 50, 120, 50, PackColor(255, 0, 255));
    Snap();
    EXPECT_EQ(Px(15, 15).r, 255);
    EXPECT_EQ(Px(10, 10).r, 255);
    EXPECT_EQ(Px(19, 19).r, 255);
    EXPECT_EQ(Px(9, 15).r, 0);
    EXPECT_EQ(Px(20, 15).r, 0);
    EXPECT_EQ(Px(15, 20).r, 0);
    for (auto [x, y] : {std::pair{50, 50}, {59, 50}, {50, 59}, {59, 59}, {55, 50}, {50, 55}})
        EXPECT_EQ(Px(x, y).g, 255) << "outline at " << x << "," << y;
    // These are the pixels just past the right and bottom edges, the hollow inside, one step in
    // from a corner, and one step left of the outline.
    for (auto [x, y] : {std::pair{60, 60}, {60, 55}, {55, 60}, {55, 55}, {51, 51}, {49, 50}})
        EXPECT_EQ(Px(x, y).g, 0) << "no outline at " << x << "," << y;
    EXPECT_EQ(Px(110, 50).r, 255) << "segment";
    EXPECT_EQ(Px(110, 51).r, 0) << "one pixel thick";
}

TEST_F(GlDrawTest, SmoothSegmentsAndDiscs) {
    SetBlendRule(BLEND_ALPHA, 255);
    // Pixel centres lie at half coordinates, so row 100 is 0.25 from the line and row 99 is 0.75.
    // Coverage falls linearly with distance at this thickness: 0.75 * 255 is 191 and 0.25 * 255 is
    // 64.
    DrawSmoothSegment(100.0f, 100.25f, 200.0f, 100.25f, PackColor(255, 255, 255), 1.0f);
    DrawDisc(300, 300, 20, PackColor(0, 255, 0), 1);
    DrawDisc(400, 300, 20, PackColor(0, 255, 0), 0, 2);
    Snap();
    EXPECT_NEAR(Px(150, 100).r, 191, 20) << "row a quarter pixel from the line";
    EXPECT_NEAR(Px(150, 99).r, 64, 20) << "row three quarters from the line: faded, not cut";
    EXPECT_EQ(Px(150, 102).r, 0);
    EXPECT_EQ(Px(300, 300).g, 255) << "filled disc";
    EXPECT_EQ(Px(300, 315).g, 255);
    EXPECT_EQ(Px(300, 322).g, 0);
    EXPECT_EQ(Px(400, 300).g, 0) << "outline disc is hollow";
    // The centre of this pixel is 19.5 from the middle, within the outline of a disc of radius 20.
    EXPECT_EQ(Px(419, 300).g, 255) << "outline ring";
}

TEST_F(GlDrawTest, RenderTargetWrittenWithAlphaThenDrawn) {
    // The option counts at the moment a target is made, so it is switched back before the second
    // one. Both targets then get identical drawing, and any difference on screen comes from this
    // choice.
    SetImageCreateOption(1);
    int keeps = MakeRenderTargetImage(32, 32, 1);
    SetImageCreateOption(0);
    int opaque = MakeRenderTargetImage(32, 32, 1);
    ASSERT_GT(keeps, 0);
    ASSERT_GT(opaque, 0);
    for (int target : {keeps, opaque}) {
        ASSERT_EQ(SelectDrawTarget(target), 0);
        // Under this rule alpha is stored in the target rather than used to blend. The fill leaves
        // alpha 0 everywhere, and the rectangle then gives the left half alpha 128.
        SetBlendRule(BLEND_WRITE_ALPHA, 255);
        FillImageColor(target, 0, 0, 0, 0);
        SetBlendRule(BLEND_WRITE_ALPHA, 128);
        DrawRectShape(0, 0, 16, 32, PackColor(255, 0, 0), 1);
        SetBlendRule(BLEND_NONE, 0);
    }
    // Drawing must return to the screen before the backgrounds are painted. Background also leaves
    // BLEND_NONE set, under which a picture's own alpha still applies.
    SelectDrawTarget(DRAW_TARGET_SCREEN);
    Background(100, 100, 132, 132, 0, 255, 0);
    Background(200, 100, 232, 132, 0, 255, 0);
    DrawImageAt(100, 100, keeps, 1);
    DrawImageAt(200, 100, opaque, 1);
    Snap();
    Near(Px(104, 110), 128, 127, 0, 3, "half-alpha red over green");
    Near(Px(124, 110), 0, 255, 0, 1, "alpha 0 leaves the screen");
    Near(Px(204, 110), 255, 0, 0, 1, "a target without alpha is drawn opaque");
    Near(Px(224, 110), 0, 0, 0, 1, "a target without alpha is drawn opaque");
    int w = 0, h = 0;
    EXPECT_EQ(QueryImageSize(keeps, &w, &h), 0);
    EXPECT_EQ(w, 32);
    EXPECT_EQ(h, 32);
}

TEST_F(GlDrawTest, AlphaTestRule) {
    std::vector<unsigned char> px = Solid(4, 1, 255, 255, 255, 100);
    for (int x = 2; x < 4; x++) px[x * 4 + 3] = 200;
    int img = Image("alphas.png", 4, 1, px);
    // With this rule only alpha above 128 passes, so the two left pixels of alpha 100 vanish.
    // White over black shows its alpha directly as brightness, hence 200 and 100 in the checks.
    // Rule -1 switches the test off again.
    SetAlphaTestRule(5, 128);
    SetBlendRule(BLEND_NONE, 255);
    DrawImageAt(10, 10, img, 1);
    SetAlphaTestRule(-1, 0);
    DrawImageAt(10, 20, img, 1);
    Snap();
    EXPECT_EQ(Px(10, 10).r, 0) << "alpha 100 is not above 128";
    EXPECT_NEAR(Px(12, 10).r, 200, 2) << "alpha 200 is above 128";
    EXPECT_NEAR(Px(10, 20).r, 100, 2) << "the default rule draws every pixel";
}

TEST_F(GlDrawTest, JapaneseTextWithAndWithoutEdge) {
    // ソ and 表 end in byte 0x5C; ｱｲｳ are half-width katakana (single bytes).
    const char* text = "ソ表ｱｲｳ";
    // The length proves how the literal is encoded: two bytes for each of the first two characters
    // and one for each of the three kana. The byte offsets used for measuring below rely on it.
    ASSERT_EQ(std::strlen(text), 7u);
    int plain = MakeFontHandle("メイリオ", 24, 3, FONT_TYPE_ANTIALIASING);
    int edged = MakeFontHandle("メイリオ", 24, 3, FONT_TYPE_ANTIALIASING_EDGE);
    ASSERT_GT(plain, 0);
    ASSERT_GT(edged, 0);
    // The plain font is given an edge colour too, so that the count of red pixels below shows it
    // is ignored.
    DrawTextWithFont(100, 100, text, PackColor(255, 255, 255), plain, PackColor(255, 0, 0));
    DrawTextWithFont(100, 200, text, PackColor(255, 255, 255), edged, PackColor(255, 0, 0));
    DrawTextWithFont(100, 300, text, PackColor(255, 255, 255), -1);  // draws nothing
    Snap();
    // Counts matching pixels in a strip of 38 rows around one line of text. The lines are 100 rows
    // apart, so the strips never overlap.
    auto count = [&](int y0, bool (*pick)(const Rgba&)) {
        int n = 0;
        for (int y = y0 - 4; y < y0 + 34; y++)
            for (int x = 96; x < 260; x++) n += pick(Px(x, y));
        return n;
    };
    auto white = [](const Rgba& p) { return p.r > 200 && p.g > 200; };
    auto red = [](const Rgba& p) { return p.r > 200 && p.g < 60; };
    auto any = [](const Rgba& p) { return p.r + p.g + p.b > 0; };
    EXPECT_GT(count(100, white), 60) << "plain text shows";
    EXPECT_EQ(count(100, red), 0) << "a plain font has no edge";
    EXPECT_GT(count(200, white), 30) << "edged text shows";
    EXPECT_GT(count(200, red), 60) << "the edge is drawn in the edge colour";
    EXPECT_EQ(count(300, any), 0) << "font -1 draws nothing";

    int full = MeasureTextWidth(text, 4, plain);  // ソ表
    // Two full-width characters at size 24 are nominally 48 wide; the bounds of 38 and 57 allow
    // the font about a fifth either way.
    EXPECT_GE(full, 2 * 24 * 8 / 10);
    EXPECT_LE(full, 2 * 24 * 12 / 10);
    // The offset of 4 skips the two double-byte characters and starts on a whole one. Three
    // half-width characters are nominally 36 wide, between the bounds of 24 and 48.
    int kana = MeasureTextWidth(text + 4, 3, plain);  // ｱｲｳ: half width each
    EXPECT_GT(kana, 24);
    EXPECT_LT(kana, 48);
    EXPECT_EQ(MeasureTextWidth(text, 7, plain), full + kana);
    EXPECT_EQ(MeasureTextWidth("表表", 4, plain), 2 * MeasureTextWidth("表", 2, plain))
        << "0x5C is a trail byte";
    // Three bytes end after the first byte of 表, which has no width without its second.
    EXPECT_EQ(MeasureTextWidth(text, 3, plain), MeasureTextWidth(text, 2, plain))
        << "a cut character is skipped";
    // The literal is split because a hex escape takes every hex digit that follows, and A is one.
    EXPECT_EQ(MeasureTextWidth("\x80"
                               "A",
                               2, plain),
              MeasureTextWidth("A", 1, plain))
        << "invalid bytes skipped";
    EXPECT_EQ(MeasureFormattedTextWidth(plain, "%s", "表"), MeasureTextWidth("表", 2, plain));
    FreeFontHandle(plain);
    FreeFontHandle(edged);
    EXPECT_EQ(MeasureTextWidth(text, 7, plain), 0) << "a freed font measures nothing";
}

TEST_F(GlDrawTest, BatchesBreakOnlyOnTextureOrBlendChange) {
    std::vector<unsigned char> sheet = Solid(64, 32, 255, 255, 255);
    ASSERT_TRUE(WritePng(root_.Path("sheet.png"), 64, 32, sheet));
    int tiles[8];
    // Four columns by two rows of 16 x 16 use up the 64 x 32 sheet. The handles are distinct, but
    // cycling through them must not end a batch, so they have to share a texture.
    ASSERT_EQ(LoadImageTiles("sheet.png", 8, 4, 2, 16, 16, tiles, 0), 0);
    int font = MakeFontHandle("メイリオ", 16, 2, FONT_TYPE_ANTIALIASING);
    SetBlendRule(BLEND_ALPHA, 255);
    for (int i = 0; i < 40; i++) DrawImageRotatedFloat(100.0f + i, 100.0f, 1.0, 0.1 * i, tiles[i % 8], 1);
    SetBlendRule(BLEND_ADD, 128);
    for (int i = 0; i < 40; i++) DrawImageAtFloat(100.0f + i, 200.0f, tiles[i % 8], 1);
    SetBlendRule(BLEND_ALPHA, 255);
    DrawTextWithFont(100, 300, "表示テスト", PackColor(255, 255, 255), font);
    DrawRectShape(100, 400, 200, 410, PackColor(255, 0, 0), 1);  // shares the text's batch
    kit::RendererPresent(640, 480);
    // The three batches are the tiles under alpha blending, the same tiles under additive
    // blending, and the text with the rectangle.
    EXPECT_EQ(kit::LastFrameBatchCount(), 3);
    int w = 0, h = 0;
    QueryImageSize(tiles[3], &w, &h);
    EXPECT_EQ(w, 16);
    EXPECT_EQ(h, 16);
    FreeFontHandle(font);
}

// The fill figure on gl is the null backend's, case by case, and an opaque sprite and a 3D square that
// end at pixel edges cover exactly as many pixels as the figure says.
TEST_F(GlDrawTest, FillFigureIsTheNullFigureAndThePixelsDrawn) {
    std::vector<double> null;
    {
        kit::RendererShutdown();
        // The renderer chooses its backend by whether a GL context is current when it starts. The
        // old one is shut down while its context is still current, and the context is put back
        // before the restart that needs gl.
        SDL_GL_MakeCurrent(window_, nullptr);
        ASSERT_TRUE(kit::RendererStartup(1280, 960));
        ASSERT_EQ(SDL_GL_GetCurrentContext(), nullptr);
        drawtest::FillScene scene;
        scene.Load(root_);
        null = drawtest::MeasureFill(scene.Cases());
        EXPECT_EQ(kit::CurrentFrameBatchCount(), 0) << "the null backend drew";
        FreeFontHandle(scene.font);
        kit::RendererShutdown();
        SDL_GL_MakeCurrent(window_, context_);
        ASSERT_TRUE(kit::RendererStartup(1280, 960));
        Reset();
        kit::RendererClear();
    }
    drawtest::FillScene scene;
    scene.Load(root_);
    std::vector<drawtest::FillCase> cases = scene.Cases();
    std::vector<double> got = drawtest::MeasureFill(cases);
    drawtest::ExpectFill(cases, got);
    ASSERT_EQ(got.size(), null.size());
    // Plain equality on doubles is intended: both backends must arrive at the figure by the same
    // arithmetic, not merely come close.
    for (size_t i = 0; i < got.size(); i++) EXPECT_EQ(got[i], null[i]) << cases[i].what;

    kit::RendererClear();
    // Presenting ends the frame in which the cases were measured, so the figure read below holds
    // just the two draws that follow.
    kit::RendererPresent(0, 0);
    SetBlendRule(BLEND_NONE, 255);
    // The sprite hangs over the left and bottom edges, leaving 48 x 30 pixels, and 40 x 80 of the
    // square are on screen. The figure must count only those: 1440 + 3200 = 4640.
    DrawImageAt(-16, 930, scene.sprite, 1);
    drawtest::FillSquare3D(0, 480, 0, 80);
    double fill = kit::CurrentFrameFillPixels();
    Snap();
    int lit = 0;
    for (int y = 0; y < 960; y++)
        for (int x = 0; x < 1280; x++) {
            Rgba p = Px(x, y);
            // Adds one for each pixel that is not black. The two shapes lie apart, so none is
            // counted once here but twice in the fill figure.
            lit += p.r + p.g + p.b > 0;
        }
    EXPECT_NEAR(fill, 48 * 30 + 40 * 80, 0.01);
    EXPECT_EQ(lit, 48 * 30 + 40 * 80);
    FreeFontHandle(scene.font);
}

// A filter switch ends a batch only where the filter can change what is drawn: not around untextured
// shapes (they sample the white texel), nor when it is switched back before anything is drawn.
TEST_F(GlDrawTest, FilterSwitchesBreakBatchesOnlyWhereTheyMatter) {
    int img = Image("sprite.png", 8, 8, Solid(8, 8, 200, 100, 50, 128));
    int font = MakeFontHandle("メイリオ", 16, 2, FONT_TYPE_ANTIALIASING);
    struct Case {
        const char* what;
        void (*draw)(int img, int font);
        int batches;
    };
    const Case cases[] = {
        {"shine lines between texts",
         [](int, int font) {
             SetBlendRule(BLEND_ADD, 255);
             for (int i = 0; i < 20; i++) {
                 // The filter changes twice on every pass, yet one batch is expected: the line
                 // samples a single white texel, which looks the same under either filter, and the
                 // text always sees filter 0.
                 SetSamplingFilter(1);
                 DrawSmoothSegment(10.0f, 10.0f + i, 300.0f, 40.0f + i, PackColor(255, 255, 255), 1.0f);
                 SetSamplingFilter(0);
                 DrawTextWithFont(10, 100 + i * 10, "光", PackColor(255, 255, 255), font);
             }
         },
         1},
        {"switched back before a draw",
         [](int img, int) {
             SetBlendRule(BLEND_ALPHA, 255);
             for (int i = 0; i < 10; i++) {
                 DrawImageAt(10 + i * 10, 10, img, 1);
                 SetSamplingFilter(1);
                 SetSamplingFilter(0);
             }
         },
         1},
        {"a picture under each filter",
         [](int img, int) {
             SetBlendRule(BLEND_ALPHA, 255);
             // The same picture is drawn under filters 0, 1 and 0. Here the filter does affect the
             // result, so each change must end the batch.
             DrawImageAt(10, 10, img, 1);
             SetSamplingFilter(1);
             DrawImageAt(20, 10, img, 1);
             SetSamplingFilter(0);
             DrawImageAt(30, 10, img, 1);
         },
         3},
    };
    for (const Case& c : cases) {
        Reset();
        c.draw(img, font);
        kit::RendererPresent(640, 480);
        EXPECT_EQ(kit::LastFrameBatchCount(), c.batches) << c.what;
    }
    // The lines still come out smooth: the batch is drawn with the right filter for each part.
    Reset();
    kit::RendererClear();
    SetBlendRule(BLEND_ALPHA, 255);
    SetSamplingFilter(1);
    DrawSmoothSegment(100.0f, 100.25f, 200.0f, 100.25f, PackColor(255, 255, 255), 1.0f);
    // The filter is switched back before the frame is taken, so the line has to come out right
    // whatever filter is set by the time its batch is drawn.
    SetSamplingFilter(0);
    Snap();
    EXPECT_NEAR(Px(150, 99).r, 64, 20) << "the fringe is kept";
    FreeFontHandle(font);
}

// Opaque batches at full strength are drawn without blending; anything translucent in the same batch
// (strength, vertex alpha or texel alpha) must still blend.
TEST_F(GlDrawTest, OpaqueBatchesDrawTheSameAsBlended) {
    int opaque = Image("opaque.png", 8, 8, Solid(8, 8, 200, 100, 50, 255));
    int half = Image("half.png", 8, 8, Solid(8, 8, 200, 100, 50, 128));
    Background(0, 0, 200, 40, 20, 40, 60);
    // Each group is one batch, its translucent draws before and after the opaque ones.
    SetBlendRule(BLEND_ALPHA, 128);
    DrawImageAt(10, 10, opaque, 1);
    SetBlendRule(BLEND_ALPHA, 255);
    DrawImageAt(30, 10, opaque, 1);
    SetBlendRule(BLEND_ALPHA, 128);
    DrawImageAt(50, 10, opaque, 1);
    SetBlendRule(BLEND_ALPHA, 255);
    // This picture has its own texture, so a second group starts here; the smooth segment and the
    // rectangle are untextured and can join it.
    DrawImageAt(70, 10, half, 1);
    DrawSmoothSegment(90.0f, 14.0f, 120.0f, 14.0f, PackColor(200, 100, 50), 3.0f);
    DrawRectShape(130, 10, 138, 18, PackColor(200, 100, 50), 1);
    Snap();
    Near(Px(14, 14), 110, 70, 55, 2, "strength 128 before an opaque draw");
    // Opaque pixels allow no tolerance, while the blended ones work out as 200 * 0.502 + 20 *
    // 0.498, about 110, and may be off by 2.
    Near(Px(34, 14), 200, 100, 50, 0, "opaque");
    Near(Px(54, 14), 110, 70, 55, 2, "strength 128 after an opaque draw");
    Near(Px(74, 14), 110, 70, 55, 2, "texel alpha 128");
    EXPECT_GT(Px(105, 12).r, 20) << "the fringe of a smooth segment blends";
    EXPECT_LT(Px(105, 12).r, 190) << "the fringe of a smooth segment blends";
    Near(Px(134, 14), 200, 100, 50, 0, "opaque shape");
}

// Draws of alpha 0 under alpha or additive blending are left out: the screen comes out byte for byte
// as without them, and they end no batch. Written with alpha 0 onto a target, a draw still counts.
TEST_F(GlDrawTest, DrawsOfAlpha0AreLeftOutWithEveryPixelKept) {
    std::vector<unsigned char> glow = Solid(16, 16, 250, 200, 100, 255);
    // Alpha runs from 0 at the top left to 15 * 16 + 15 = 255 at the bottom right, so the sprite
    // holds every alpha value once.
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) glow[(y * 16 + x) * 4 + 3] = static_cast<unsigned char>(x * 16 + y);
    int sprite = Image("glow.png", 16, 16, glow);
    int other = Image("other.png", 8, 8, Solid(8, 8, 10, 250, 10, 255));
    int font = MakeFontHandle("メイリオ", 16, 2, FONT_TYPE_ANTIALIASING_EDGE);
    const unsigned white = PackColor(255, 255, 255);
    auto scene = [&](bool withUnseen) {
        Reset();
        kit::RendererClear();
        Background(0, 0, 400, 200, 30, 60, 90);
        SetSamplingFilter(1);
        for (int i = 0; i < 24; i++) {
            // The strength runs from 100 to 238, so these draws are never of alpha 0 themselves.
            SetBlendRule(i % 2 ? BLEND_ADD : BLEND_ALPHA, 100 + i * 6);
            DrawImageRotatedFloat(40.0f + i * 13.3f, 80.0f + (i % 5) * 7.1f, 1.5, 0.3 * i, sprite, 1, 0);
            if (!withUnseen) continue;
            // The unseen draws use the opposite blend rule and other textures, so each would end
            // the batch if it were not left out.
            SetBlendRule(i % 2 ? BLEND_ALPHA : BLEND_ADD, 0);
            DrawImageRotatedFloat(60.0f + i * 11.0f, 90.0f, 2.0, 0.1 * i, other, 1, 0);
            DrawTextWithFont(20 + i * 10, 120, "光", white, font, PackColor(255, 0, 0));
            DrawSmoothSegment(10.0f, 10.0f + i, 300.0f, 40.0f + i, white, 2.0f);
            DrawRingGauge(200, 100, 30.0, other, 0.25);
        }
        SetBlendRule(BLEND_ALPHA, 255);
        DrawTextWithFont(20, 160, "表示テスト", white, font, PackColor(255, 0, 0));
        SetSamplingFilter(0);
        kit::RendererPresent(640, 480);
        int batches = kit::LastFrameBatchCount();
        Snap();
        return batches;
    };
    int batchesSeen = scene(false);
    // A copy is needed because the second run overwrites pixels_.
    std::vector<unsigned char> seen = pixels_;
    int batchesWithUnseen = scene(true);
    EXPECT_EQ(batchesWithUnseen, batchesSeen);
    EXPECT_EQ(pixels_.size(), seen.size());
    size_t differ = 0;
    for (size_t i = 0; i < seen.size() && i < pixels_.size(); i++) differ += seen[i] != pixels_[i];
    EXPECT_EQ(differ, 0u) << "channel values that differ";
    // Two empty screens would also match byte for byte. A red value other than the background's 30
    // shows that the sprites really were there.
    EXPECT_NE(Px(40, 80).r, 30) << "the seen sprites are drawn";

    // Alpha 0 written as it is: the target's red turns transparent and the green background shows.
    SetImageCreateOption(1);
    int target = MakeRenderTargetImage(32, 32, 1);
    SetImageCreateOption(0);
    ASSERT_GT(target, 0);
    Reset();
    ASSERT_EQ(SelectDrawTarget(target), 0);
    FillImageColor(target, 255, 0, 0, 255);
    // Strength 0 has an effect here, because this rule stores the alpha instead of blending with
    // it. Leaving the draw out would keep the left half red.
    SetBlendRule(BLEND_WRITE_ALPHA, 0);
    DrawRectShape(0, 0, 16, 32, PackColor(255, 0, 0), 1);
    Reset();
    Background(100, 300, 132, 332, 0, 255, 0);
    SetBlendRule(BLEND_ALPHA, 255);
    DrawImageAt(100, 300, target, 1);
    Snap();
    Near(Px(104, 310), 0, 255, 0, 1, "written with alpha 0");
    Near(Px(124, 310), 255, 0, 0, 1, "the rest of the target");
    FreeFontHandle(font);
}

TEST_F(GlDrawTest, ScreenshotIsTheVirtualScreen) {
    DrawRectShape(0, 0, 10, 10, PackColor(255, 0, 0), 1);
    std::string path = root_.Path("shot.png");
    ASSERT_EQ(kit::SaveScreenshotPng(path.c_str()), 0);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    EXPECT_EQ(image.width, 1280u);
    EXPECT_EQ(image.height, 960u);
    // The format must be chosen after the header is read and before the buffer is sized, since
    // PNG_IMAGE_SIZE depends on it. libpng then converts the pixels to four bytes each.
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> px(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, px.data(), 0, nullptr));
    EXPECT_EQ(px[0], 255) << "top-left pixel is red: rows are top first";
    // Row 20 at the left edge lies below the 10 x 10 square and must be black.
    EXPECT_EQ(px[(20 * 1280) * 4], 0);
}

}  // namespace

namespace {

// The whole frame through the kit's own window: clear, draw, present with the debug text on top.
TEST(GlKitFrameTest, PresentDrawsTheDebugTextOverTheFrame) {
    if (!drawtest::CanMakeGl33()) GTEST_SKIP() << drawtest::NO_GL33_REASON;
    // The backend and window mode are chosen before InitializeKit, which is what brings up the
    // window and renderer.
    kit::SelectBackend(kit::BackendKind::Gl);
    ChangeWindowMode(1);
    ASSERT_EQ(InitializeKit(), 0);
    ClearDebugText();
    PrintDebugText("debug %d", 1);
    ASSERT_EQ(ClearDrawTarget(nullptr), 0);
    DrawRectShape(600, 400, 700, 500, PackColor(0, 0, 255), 1);
    ASSERT_EQ(PresentFrame(), 0);
    std::vector<unsigned char> px;
    int w = 0, h = 0;
    ASSERT_TRUE(kit::ReadScreenPixels(px, w, h));
    int bright = 0;
    // The debug line is looked for in the top left corner. The rectangle is far from it and has no
    // red, so it cannot add to this count.
    for (int y = 0; y < 20; y++)
        for (int x = 0; x < 100; x++) bright += px[(static_cast<size_t>(y) * w + x) * 4] > 200;
    EXPECT_GT(bright, 20) << "the debug line is drawn over the frame";
    EXPECT_EQ(px[(static_cast<size_t>(450) * w + 650) * 4 + 2], 255);
    EXPECT_EQ(kit::LastFrameBatchCount(), 1) << "shape and debug text share one batch";
    ClearDebugText();
    ShutdownKit();
}

}  // namespace
