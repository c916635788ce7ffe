// Picture tests of 3D drawing on an offscreen GL context: projection, lighting, fog, depth, alpha
// test, and 2D drawn over 3D.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "../../kit/src/internal/Hooks.h"
#include "DrawTestSupport.h"
#include "GlFixture.h"
#include "kit/kit.h"

namespace {

using drawtest::Solid;
using drawtest::WritePng;

class Gl3DTest : public drawtest::GlScreenTest {
  protected:
    void SetUp() override {
        GlScreenTest::SetUp();
        if (!Running()) return;
        kit::Reset3DState();
        // A camera 500 in front of the origin, looking along +z, centred on the play field.
        SetCameraClipRange(1.0f, 10000.0f);
        SetCameraViewCenter(448.0f, 480.0f);
        PlaceCameraLookAt({0.0f, 0.0f, -500.0f}, {0.0f, 0.0f, 0.0f});
    }
    // A square of side `size` facing the camera, centred on `c`; corner 0 is its top-left with uv (0, 0).
    static void Quad(Vec3f c, float size, int image, int trans) {
        float h = size / 2;
        LitVertex3D v[4];
        const float corners[4][4] = {{-h, h, 0, 0}, {h, h, 1, 0}, {h, -h, 1, 1}, {-h, -h, 0, 1}};
        for (int i = 0; i < 4; i++) {
            v[i].pos = {c.x + corners[i][0], c.y + corners[i][1], c.z};
            v[i].norm = {0, 0, -1};
            v[i].dif = MakeByteColor(255, 255, 255, 255);
            v[i].spc = MakeByteColor(0, 0, 0, 0);
            v[i].u = corners[i][2];
            v[i].v = corners[i][3];
            v[i].su = v[i].sv = 0;
        }
        const std::uint16_t idx[6] = {0, 1, 2, 3, 0, 2};
        EXPECT_EQ(DrawIndexedTriangles3D(v, 4, idx, 2, image, trans), 0);
    }
    // An unlit material showing `r, g, b` whatever the light.
    static void Glow(float r, float g, float b) {
        SetSurfaceMaterial(MakeFloatColor(0, 0, 0, 1), MakeFloatColor(0, 0, 0, 0), MakeFloatColor(0, 0, 0, 0),
                           MakeFloatColor(r, g, b, 0), 20.0f);
    }
};

TEST_F(Gl3DTest, QuadLandsWhereTheCameraAndViewCentreSay) {
    // Focal length 831.38 pixels: a square of 100 at distance 500 covers 166.3 pixels.
    Glow(1, 0, 0);
    Quad({0, 0, 0}, 100, IMAGE_UNTEXTURED, 0);
    Glow(0, 0, 1);
    Quad({100, 50, 0}, 20, IMAGE_UNTEXTURED, 0);  // lands right of and above the centre
    Snap();
    Near(Px(448, 480), 255, 0, 0, 1, "centre");
    Near(Px(448 - 80, 480 - 80), 255, 0, 0, 1, "inside the top-left corner");
    Near(Px(448 + 80, 480 + 80), 255, 0, 0, 1, "inside the bottom-right corner");
    Near(Px(448 - 87, 480), 0, 0, 0, 0, "outside the left edge");
    Near(Px(448 + 87, 480), 0, 0, 0, 0, "outside the right edge");
    Near(Px(448, 480 - 87), 0, 0, 0, 0, "outside the top edge");
    float x = 0, y = 0, depth = 0;
    ASSERT_TRUE(kit::ProjectToScreen({100, 50, 0}, x, y, depth));
    EXPECT_NEAR(x, 448 + 166.28f, 0.05f);
    EXPECT_NEAR(y, 480 - 83.14f, 0.05f);
    EXPECT_FLOAT_EQ(depth, 500.0f);
    Near(Px(614, 397), 0, 0, 255, 1, "small square: +x right, +y up");
    Near(Px(614, 397 + 20), 0, 0, 0, 0, "small square: only 16.6 pixels tall");
}

TEST_F(Gl3DTest, TheCamerasAxisPassesThroughTheViewCentre) {
    // A view centre away from the screen's middle on both axes: the quad in front of the camera lands
    // on it, and a point above the axis lands above it.
    SetCameraViewCenter(300.0f, 200.0f);
    Glow(1, 0, 0);
    Quad({0, 0, 0}, 20, IMAGE_UNTEXTURED, 0);
    Glow(0, 1, 0);
    Quad({0, 100, 0}, 20, IMAGE_UNTEXTURED, 0);
    Snap();
    Near(Px(300, 200), 255, 0, 0, 1, "on the view centre");
    Near(Px(300, 200 - 166), 0, 255, 0, 1, "100 up at distance 500: 166 pixels higher");
    Near(Px(448, 480), 0, 0, 0, 0, "not at the screen's middle");
    Near(Px(300, 200 + 166), 0, 0, 0, 0, "not mirrored below");
}

TEST_F(Gl3DTest, TextureOrientationAndLight) {
    // Top half red, bottom half green: corner 0 (top-left, uv 0, 0) is the picture's top-left.
    std::vector<unsigned char> px = Solid(8, 8, 255, 0, 0);
    for (int i = 32 * 4 / 4; i < 64; i++) px[i * 4] = 0, px[i * 4 + 1] = 255;
    int img = Image("halves.png", 8, 8, px);
    // Lit by the default light only: diffuse white, no ambient, facing the camera = full colour.
    SetSurfaceMaterial(MakeFloatColor(1, 1, 1, 1), MakeFloatColor(0, 0, 0, 0), MakeFloatColor(0, 0, 0, 0),
                       MakeFloatColor(0, 0, 0, 0), 20.0f);
    UseVertexDiffuse(0);
    Quad({-150, 0, 0}, 100, img, 0);
    // Diffuse 0.5, ambient 0.4 (the light's ambient is 0.5): 0.5 + 0.2.
    SetSurfaceMaterial(MakeFloatColor(0.5f, 0.5f, 0.5f, 1), MakeFloatColor(0.4f, 0.4f, 0.4f, 1),
                       MakeFloatColor(0, 0, 0, 0), MakeFloatColor(0, 0, 0, 0), 20.0f);
    Quad({150, 0, 0}, 100, img, 0);
    Snap();
    int cx = static_cast<int>(std::lround(448 - 150 * 831.38 / 500));
    Near(Px(cx, 480 - 40), 255, 0, 0, 1, "top is the picture's top");
    Near(Px(cx, 480 + 40), 0, 255, 0, 1, "bottom is the picture's bottom");
    int rx = static_cast<int>(std::lround(448 + 150 * 831.38 / 500));
    Near(Px(rx, 480 - 40), 179, 0, 0, 2, "diffuse 0.5 + ambient 0.4 x 0.5");
}

TEST_F(Gl3DTest, FarQuadTakesTheFogColour) {
    EnableFog(1);
    SetFogRgb(0, 200, 100);
    SetFogRange(600.0f, 1500.0f);
    Glow(1, 0, 0);
    Quad({-100, 0, 0}, 100, IMAGE_UNTEXTURED, 0);    // depth 500: before the fog starts
    Quad({300, 0, 1500}, 400, IMAGE_UNTEXTURED, 0);  // depth 2000: past its end
    Quad({0, 300, 550}, 200, IMAGE_UNTEXTURED, 0);   // depth 1050: half way
    Snap();
    Near(Px(448 - 166, 480), 255, 0, 0, 1, "near quad keeps its colour");
    Near(Px(448 + 125, 480), 0, 200, 100, 1, "far quad is fog");
    Near(Px(448, 480 - 238), 128, 100, 50, 2, "half way mixes");
    float start = 0, end = 0;
    int r = 0, g = 0, b = 0;
    ReadFogRange(&start, &end);
    ReadFogRgb(&r, &g, &b);
    EXPECT_EQ(ReadFogEnabled(), 1);
    EXPECT_FLOAT_EQ(start, 600.0f);
    EXPECT_FLOAT_EQ(end, 1500.0f);
    EXPECT_EQ(g, 200);
}

TEST_F(Gl3DTest, NearerQuadHidesAFartherOneDrawnAfterIt) {
    UseDepthTest3D(1);
    UseDepthWrite3D(1);
    Glow(1, 0, 0);
    Quad({0, 0, 0}, 100, IMAGE_UNTEXTURED, 0);
    Glow(0, 0, 1);
    Quad({0, 0, 100}, 300, IMAGE_UNTEXTURED, 0);
    // Without depth writing a later, farther quad is not hidden.
    UseDepthWrite3D(0);
    Glow(1, 1, 0);
    Quad({400, 0, 0}, 100, IMAGE_UNTEXTURED, 0);
    Glow(0, 1, 0);
    Quad({400, 0, 100}, 300, IMAGE_UNTEXTURED, 0);
    // Writing without testing: a farther quad covers a nearer one and leaves its own depth, so a
    // quad between the two is drawn over both. The three lie on one line of sight.
    UseDepthWrite3D(1);
    Glow(1, 0, 0);
    Quad({0, 250, 0}, 60, IMAGE_UNTEXTURED, 0);
    UseDepthTest3D(0);
    Glow(0, 1, 0);
    Quad({0, 300, 100}, 72, IMAGE_UNTEXTURED, 0);
    UseDepthTest3D(1);
    Glow(1, 1, 0);
    Quad({0, 275, 50}, 66, IMAGE_UNTEXTURED, 0);
    Snap();
    Near(Px(448, 480), 255, 0, 0, 1, "near quad stays in front");
    Near(Px(448 + 120, 480), 0, 0, 255, 1, "far quad around it");
    int right = static_cast<int>(std::lround(448 + 400 * 831.38 / 500));
    Near(Px(right, 480), 0, 255, 0, 1, "no depth written: the far quad covers it");
    Near(Px(448, 480 - 416), 255, 255, 0, 1, "depth written without the test");
}

TEST_F(Gl3DTest, AlphaTestedTexelsLeaveNoColourAndNoDepth) {
    // Columns of alpha 0, 128 and 129 (and 255 at the right).
    std::vector<unsigned char> px = Solid(4, 1, 255, 255, 255);
    const unsigned char alphas[4] = {0, 128, 129, 255};
    for (int i = 0; i < 4; i++) px[i * 4 + 3] = alphas[i];
    int img = Image("alphas.png", 4, 1, px);
    UseDepthTest3D(1);
    UseDepthWrite3D(1);
    SetSurfaceMaterial(MakeFloatColor(1, 1, 1, 1), MakeFloatColor(0, 0, 0, 0), MakeFloatColor(0, 0, 0, 0),
                       MakeFloatColor(0, 0, 0, 0), 20.0f);
    // The default rule: only alpha 0 is dropped.
    Quad({0, 200, 0}, 200, img, 1);
    SetAlphaTestRule(5, 128);  // greater than 128
    Quad({0, -200, 0}, 200, img, 1);
    // An opaque picture under a rule that its texels fail: nothing drawn.
    int solid = Image("solid.png", 2, 2, Solid(2, 2, 255, 0, 0));
    SetAlphaTestRule(2, 128);  // less than 128
    Quad({-250, 0, 0}, 100, solid, 1);
    SetAlphaTestRule(-1, 0);
    Quad({250, 0, 0}, 100, solid, 1);
    Glow(0, 0, 1);
    Quad({0, 200, 100}, 400, IMAGE_UNTEXTURED, 0);
    Quad({0, -200, 100}, 400, IMAGE_UNTEXTURED, 0);
    Snap();
    const int col[4] = {448 - 125, 448 - 42, 448 + 42, 448 + 125};
    const int top = 480 - 333, bottom = 480 + 333;
    Near(Px(col[0], top), 0, 0, 255, 1, "default rule: alpha 0 leaves no depth");
    // Drawn texels blend over the black screen and keep the blue behind them out.
    Near(Px(col[1], top), 128, 128, 128, 1, "default rule: alpha 128 writes depth");
    Near(Px(col[0], bottom), 0, 0, 255, 1, "rule > 128: alpha 0");
    Near(Px(col[1], bottom), 0, 0, 255, 1, "rule > 128: alpha 128 leaves no colour and no depth");
    Near(Px(col[2], bottom), 129, 129, 129, 1, "rule > 128: alpha 129 is drawn and hides the blue");
    Near(Px(col[3], bottom), 255, 255, 255, 1, "rule > 128: alpha 255");
    Near(Px(448 - 416, 480), 0, 0, 0, 0, "rule < 128: an opaque picture leaves nothing");
    Near(Px(448 + 416, 480), 255, 0, 0, 1, "no rule: an opaque picture is drawn whole");
}

TEST_F(Gl3DTest, ACoplanarQuadDrawnSecondShowsThroughTheDepthTest) {
    // Depth compares less-or-equal: the same quad again at the same depth passes and covers the first.
    UseDepthTest3D(1);
    UseDepthWrite3D(1);
    Glow(1, 0, 0);
    Quad({0, 0, 0}, 100, IMAGE_UNTEXTURED, 0);
    Glow(0, 1, 0);
    Quad({0, 0, 0}, 100, IMAGE_UNTEXTURED, 0);
    // A tilted pair: equal depths that vary across the quad.
    LitVertex3D v[4];
    const float corners[4][3] = {{200, 100, -60}, {300, 100, 60}, {300, -100, 60}, {200, -100, -60}};
    for (int i = 0; i < 4; i++) {
        v[i] = LitVertex3D{};
        v[i].pos = {corners[i][0], corners[i][1], corners[i][2]};
        v[i].norm = {0, 0, -1};
    }
    const std::uint16_t idx[6] = {0, 1, 2, 3, 0, 2};
    Glow(0, 0, 1);
    DrawIndexedTriangles3D(v, 4, idx, 2, IMAGE_UNTEXTURED, 0);
    Glow(1, 1, 0);
    DrawIndexedTriangles3D(v, 4, idx, 2, IMAGE_UNTEXTURED, 0);
    Snap();
    Near(Px(448, 480), 0, 255, 0, 1, "the second of two equal quads");
    Near(Px(448 + 20, 480 - 30), 0, 255, 0, 1, "the second of two equal quads, off centre");
    float x = 0, y = 0, depth = 0;
    ASSERT_TRUE(kit::ProjectToScreen({250, 50, 0}, x, y, depth));
    Near(Px(static_cast<int>(x), static_cast<int>(y)), 255, 255, 0, 1, "the second of two tilted quads");
}

TEST_F(Gl3DTest, AModelIsScaledTurnedAboutZThenYThenXThenMoved) {
    // A cube of 40 centred 150 along the file's x, glowing red on every face.
    std::ofstream(root_.Path("cube.mqo"), std::ios::binary)
        << "Metasequoia Document\r\nFormat Text Ver 1.0\r\n"
           "Material 1 {\r\n\t\"glow\" col(1 0 0 1) dif(0) amb(0) emi(1) spc(0) power(5)\r\n}\r\n"
           "Object \"cube\" {\r\n\tvertex 8 {\r\n"
           "\t\t130 -20 -20\r\n\t\t170 -20 -20\r\n\t\t170 20 -20\r\n\t\t130 20 -20\r\n"
           "\t\t130 -20 20\r\n\t\t170 -20 20\r\n\t\t170 20 20\r\n\t\t130 20 20\r\n\t}\r\n"
           "\tface 6 {\r\n\t\t4 V(0 1 2 3) M(0)\r\n\t\t4 V(4 5 6 7) M(0)\r\n\t\t4 V(0 1 5 4) M(0)\r\n"
           "\t\t4 V(3 2 6 7) M(0)\r\n\t\t4 V(0 3 7 4) M(0)\r\n\t\t4 V(1 2 6 5) M(0)\r\n\t}\r\n}\r\nEof\r\n";
    int model = LoadModelToHandle("cube.mqo");
    ASSERT_GT(model, 0);
    int turned = CopyModelHandle(model);
    ASSERT_GT(turned, 0);
    UseDepthTest3D(1);
    UseDepthWrite3D(1);
    // A y angle and a position, as a stage file places its models: the centre (150, 0, 0) turns to
    // (0, 0, -150) and then moves by (200, 0, 0).
    SetModelRotation(model, {0.0f, 1.5707964f, 0.0f});
    SetModelPosition(model, {200.0f, 0.0f, 0.0f});
    EXPECT_EQ(DrawModelHandle(model), 0);
    // All three angles: z pi/2 takes the centre to (0, 150, 0), y pi/2 leaves it, x pi/6 takes it to
    // (0, 129.9, 75); moved by (-150, -100, 100) it stands at (-150, 29.9, 175).
    SetModelRotation(turned, {0.5235988f, 1.5707964f, 1.5707964f});
    SetModelPosition(turned, {-150.0f, -100.0f, 100.0f});
    EXPECT_EQ(DrawModelHandle(turned), 0);
    Snap();
    struct Spot {
        Vec3f world;
        int r;
        const char* what;
    };
    const Spot spots[] = {
        {{200.0f, 0.0f, -150.0f}, 255, "y angle, then the position"},
        {{-150.0f, 29.9f, 175.0f}, 255, "z, y, x, then the position"},
        {{0.0f, 0.0f, -350.0f}, 0, "not moved first and turned after"},
        {{-75.0f, 29.9f, 100.0f}, 0, "not turned about x before y"},
        {{-150.0f, -100.0f, -50.0f}, 0, "not turned about x first"},
    };
    for (const Spot& s : spots) {
        float x = 0, y = 0, depth = 0;
        ASSERT_TRUE(kit::ProjectToScreen(s.world, x, y, depth)) << s.what;
        Near(Px(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))), s.r, 0, 0, 1, s.what);
    }
    FreeModelHandle(turned);
    FreeModelHandle(model);
}

TEST_F(Gl3DTest, TwoDDrawnAfterThreeDIsNeverHiddenByDepth) {
    UseDepthTest3D(1);
    UseDepthWrite3D(1);
    Glow(1, 0, 0);
    Quad({0, 0, 0}, 300, IMAGE_UNTEXTURED, 0);
    DrawRectShape(400, 440, 500, 520, PackColor(0, 255, 0), 1);
    Glow(0, 0, 1);
    Quad({0, 0, -100}, 20, IMAGE_UNTEXTURED, 0);  // 3D again after 2D, nearer: drawn over the rectangle
    Snap();
    Near(Px(410, 450), 0, 255, 0, 0, "2D over 3D");
    Near(Px(448, 480), 0, 0, 255, 1, "nearer 3D over the 2D");
    Near(Px(448 - 200, 480), 255, 0, 0, 1, "3D around");
    // The next frame's clear clears depth too: a far quad is drawn again.
    kit::RendererClear();
    Glow(1, 1, 0);
    Quad({0, 0, 500}, 300, IMAGE_UNTEXTURED, 0);
    Snap();
    Near(Px(448, 480), 255, 255, 0, 1, "depth cleared with the colour");
}

TEST_F(Gl3DTest, TrianglesKeepTheCameraAndFogTheyWereDrawnWith) {
    Glow(1, 0, 0);
    Quad({0, 0, 0}, 100, IMAGE_UNTEXTURED, 0);
    // Moving the camera and turning fog on afterwards changes nothing already drawn.
    PlaceCameraLookAt({300, 0, -500}, {300, 0, 0});
    EnableFog(1);
    SetFogRgb(0, 255, 0);
    SetFogRange(0, 1);
    SetCameraViewCenter(100, 100);
    DrawRectShape(0, 0, 10, 10, PackColor(0, 0, 255), 1);
    Snap();
    Near(Px(448, 480), 255, 0, 0, 1, "drawn where the first camera saw it");
}

TEST_F(Gl3DTest, ImageZeroAndFreedImagesDrawNothing) {
    int img = Image("white.png", 2, 2, Solid(2, 2, 255, 255, 255));
    FreeImageHandle(img);
    Glow(1, 0, 0);
    LitVertex3D v[3] = {};
    for (auto& p : v) p.norm = {0, 0, -1};
    v[1].pos = {100, 0, 0};
    v[2].pos = {0, 100, 0};
    const std::uint16_t idx[3] = {0, 1, 2};
    EXPECT_EQ(DrawIndexedTriangles3D(v, 3, idx, 1, 0, 0), -1);
    EXPECT_EQ(DrawIndexedTriangles3D(v, 3, idx, 1, img, 0), -1);
    const std::uint16_t bad[3] = {0, 1, 3};
    EXPECT_EQ(DrawIndexedTriangles3D(v, 3, bad, 1, IMAGE_UNTEXTURED, 0), -1) << "index past the vertices";
    Snap();
    Near(Px(470, 460), 0, 0, 0, 0, "nothing drawn");
}

TEST_F(Gl3DTest, ModelDrawnLitWithItsMaterialsWherePlaced) {
    // The fixture's box (100 units, material "wood" without its texture) stands in front of a
    // half-transparent sheet of 200 units (material "plain").
    std::filesystem::copy_file(std::string(TALVESK_FIXTURES) + "/model/box.mqo", root_.Path("box.mqo"));
    int model = LoadModelToHandle("box.mqo");
    ASSERT_GT(model, 0);
    int copy = CopyModelHandle(model);
    ASSERT_GT(copy, 0);
    SetModelPosition(copy, {300, 0, 0});
    SetModelScale(copy, {0.5f, 0.5f, 0.5f});
    UseDepthTest3D(1);
    UseDepthWrite3D(1);
    EXPECT_EQ(DrawModelHandle(model), 0);
    FreeModelHandle(model);
    EXPECT_EQ(DrawModelHandle(copy), 0) << "the copy outlives the original";
    Snap();
    // Front face: colour (1, 0.5, 0.25) x (emissive 0.1 + ambient 0.6 x 0.5 + diffuse 0.8), clamped,
    // plus a specular 0.2 seen almost head-on.
    Near(Px(448, 480), 255, 203, 127, 3, "box front, lit, untextured");
    // The sheet beside the box: (0.2, 0.4, 0.6) x (1 + 0.25 x 0.5) at alpha 0.5 over black.
    Near(Px(448 + 130, 480), 29, 57, 86, 2, "sheet around the box");
    Near(Px(448 + 180, 480), 0, 0, 0, 0, "outside the sheet");
    // The copy: half size at x 300; its front face at depth 475 covers 43.8 pixels each way.
    float x = 0, y = 0, depth = 0;
    ASSERT_TRUE(kit::ProjectToScreen({300, 0, -25}, x, y, depth));
    int cx = static_cast<int>(x);
    // Seen from the side, its highlight is weaker (0.17).
    Near(Px(cx, 480), 255, 195, 119, 3, "copy front");
    Near(Px(cx + 40, 480 - 40), 255, 195, 119, 3, "copy front, near its corner");
    Near(Px(cx, 480 + 50), 29, 57, 86, 2, "copy's sheet below its box");
    FreeModelHandle(copy);
    EXPECT_EQ(DrawModelHandle(copy), -1);
}

TEST_F(Gl3DTest, StretchedModelKeepsItsNormalsSquareToTheSurface) {
    // One quad slanted towards +x (normal (0.6, 0, -0.8) once the file's z is turned over), lit by
    // diffuse only. Stretched four times along x, its normal turns to (0.18, 0, -0.98).
    std::ofstream(root_.Path("slant.mqo"), std::ios::binary)
        << "Metasequoia Document\r\nFormat Text Ver 1.0\r\n"
           "Material 1 {\r\n\t\"m\" col(1 1 1 1) dif(1) amb(0) emi(0) spc(0) power(5)\r\n}\r\n"
           "Object \"slant\" {\r\n\tvertex 4 {\r\n\t\t-100 100 75\r\n\t\t100 100 -75\r\n\t\t100 -100 -75\r\n"
           "\t\t-100 -100 75\r\n\t}\r\n\tface 1 {\r\n\t\t4 V(0 1 2 3) M(0)\r\n\t}\r\n}\r\nEof\r\n";
    int model = LoadModelToHandle("slant.mqo");
    ASSERT_GT(model, 0);
    DrawModelHandle(model);
    SetModelPosition(model, {0, 250, 0});
    SetModelScale(model, {4, 1, 1});
    DrawModelHandle(model);
    Snap();
    Near(Px(448, 480), 204, 204, 204, 2, "as loaded: 0.8 of the light");
    Near(Px(448, 480 - 416), 251, 251, 251, 2, "stretched: 0.98 of the light");
    FreeModelHandle(model);
}

}  // namespace
