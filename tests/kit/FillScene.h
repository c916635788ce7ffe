// A small known scene for the frame's fill figure, drawn the same way on the null and the gl backend:
// each case alone, with the pixels it must cover.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "DrawTestSupport.h"
#include "kit/kit.h"
#include "kit/measure.h"

namespace drawtest {

struct FillCase {
    const char* what;
    double pixels;  // expected; < 0: only compared between the backends
    std::function<void()> draw;
};

// A square of `size` world units in the plane z = `z`, centred on (cx, cy), untextured.
inline void FillSquare3D(float cx, float cy, float z, float size) {
    float h = size / 2;
    LitVertex3D v[4] = {};
    const float corners[4][2] = {{-h, h}, {h, h}, {h, -h}, {-h, -h}};
    for (int i = 0; i < 4; i++) {
        v[i].pos = {cx + corners[i][0], cy + corners[i][1], z};
        v[i].norm = {0, 0, -1};
        v[i].dif = MakeByteColor(255, 255, 255, 255);
    }
    const std::uint16_t index[6] = {0, 1, 2, 3, 0, 2};
    EXPECT_EQ(DrawIndexedTriangles3D(v, 4, index, 2, IMAGE_UNTEXTURED, 0), 0);
}

// The scene's pictures: a 64 x 40 sprite and a 32 x 32 render target; a font for the text case.
struct FillScene {
    int sprite = -1, target = -1, font = -1;

    FillScene() { kit::SetFillCounting(true); }
    ~FillScene() { kit::SetFillCounting(false); }

    void Load(const TempDataRoot& root) {
        ASSERT_TRUE(WritePng(root.Path("fill.png"), 64, 40, Solid(64, 40, 255, 255, 255)));
        sprite = LoadImageToHandle("fill.png", 0);
        ASSERT_GT(sprite, 0);
        target = MakeRenderTargetImage(32, 32, 1);
        ASSERT_GT(target, 0);
        font = MakeFontHandle("メイリオ", 20, 3, FONT_TYPE_ANTIALIASING_EDGE);
        ASSERT_GT(font, 0);
    }

    // The start-up camera's focal length in pixels: it stands that far in front of the plane z = 0, which
    // it shows one world unit to a pixel; its depth range is 10 to 10000.
    static double Focal() { return 480 / std::tan(M_PI / 6); }

    std::vector<FillCase> Cases() const {
        const unsigned white = PackColor(255, 255, 255);
        const int s = sprite, t = target, f = font;
        return {
            {"sprite partly off the bottom-left corner", 48 * 30, [=] { DrawImageAt(-16, 930, s, 1); }},
            {"sprite off the screen", 0, [=] { DrawImageAt(1300, 0, s, 1); }},
            {"sprite turned a quarter", 64 * 40,
             [=] { DrawImageRotatedFloat(200, 200, 1.0, M_PI / 2, s, 1, 0); }},
            {"sprite doubled inside a clip rectangle", 50 * 20,
             [=] {
                 SetClipRect(100, 100, 150, 120);
                 DrawImageRotated(125, 110, 2.0, 0.0, s, 1, 0);
                 SelectDrawTarget(DRAW_TARGET_SCREEN);
             }},
            {"sprite on a 32 x 32 target", 32 * 32,
             [=] {
                 SelectDrawTarget(t);
                 DrawImageAt(-8, -8, s, 1);
                 SelectDrawTarget(DRAW_TARGET_SCREEN);
             }},
            {"quad across the right edge", 80 * 100,
             [=] { DrawImageQuadFloat(1200, 0, 1400, 0, 1400, 100, 1200, 100, s, 1); }},
            {"ring gauge, its first quarter", 32 * 20, [=] { DrawRingGauge(300, 300, 25.0, s, 0.0); }},
            {"filled rectangle across the right edge", 10 * 10,
             [=] { DrawRectShape(1270, 500, 1290, 510, white, 1); }},
            {"rectangle outline", 10 + 10 + 8 + 8, [=] { DrawRectShape(100, 600, 110, 610, white, 0); }},
            {"one-pixel segment", 20, [=] { DrawSegment(10, 700, 30, 700, white, 1); }},
            {"smooth segment, core and fringes", 20 * 4,
             [=] { DrawSmoothSegment(10, 720, 30, 720, white, 3); }},
            {"disc of twenty sides", 0.5 * 20 * 10 * 10 * std::sin(2 * M_PI / 20),
             [=] { DrawDisc(500, 500, 10, white, 1, 1); }},
            {"3D square half off the left edge", 40 * 80, [=] { FillSquare3D(0, 480, 0, 80); }},
            {"3D square behind the camera", 0, [=] { FillSquare3D(640, 480, -2000, 80); }},
            {"3D floor from behind the camera to beyond its far plane",
             // Seen from 100 above it, the floor reaches up the screen to the far plane's distance.
             1280 * (480 - 100 * Focal() / 10000),
             [=] {
                 LitVertex3D v[4] = {};
                 const float corners[4][2] = {{-1e5f, 20000}, {1e5f, 20000}, {1e5f, -2000}, {-1e5f, -2000}};
                 for (int i = 0; i < 4; i++) {
                     v[i].pos = {640 + corners[i][0], 380, corners[i][1]};
                     v[i].dif = MakeByteColor(255, 255, 255, 255);
                 }
                 const std::uint16_t index[6] = {0, 1, 2, 3, 0, 2};
                 EXPECT_EQ(DrawIndexedTriangles3D(v, 4, index, 2, IMAGE_UNTEXTURED, 0), 0);
             }},
            {"sprite at strength 0 under alpha blending: draws nothing", 0,
             [=] {
                 SetBlendRule(BLEND_ALPHA, 0);
                 DrawImageAt(100, 100, s, 1);
                 SetBlendRule(BLEND_NONE, 255);
             }},
            {"text, shapes and a ring gauge at strength 0 under additive blending: draw nothing", 0,
             [=] {
                 SetBlendRule(BLEND_ADD, 0);
                 DrawTextWithFont(100, 800, "表示テスト", white, f, PackColor(255, 0, 0));
                 DrawSmoothSegment(10, 720, 30, 720, white, 3);
                 DrawDisc(500, 500, 10, white, 1, 1);
                 DrawRectShape(100, 600, 110, 610, white, 1);
                 DrawRingGauge(300, 300, 25.0, s, 0.0);
                 SetBlendRule(BLEND_NONE, 255);
             }},
            {"sprite without blending after a strength of 0", 64 * 40,
             [=] {
                 SetBlendRule(BLEND_NONE, 0);
                 DrawImageAt(100, 100, s, 1);
                 SetBlendRule(BLEND_NONE, 255);
             }},
            {"sprite written with alpha 0 onto a 32 x 32 target", 32 * 32,
             [=] {
                 SelectDrawTarget(t);
                 SetBlendRule(BLEND_WRITE_ALPHA, 0);
                 DrawImageAt(-8, -8, s, 1);
                 SetBlendRule(BLEND_NONE, 255);
                 SelectDrawTarget(DRAW_TARGET_SCREEN);
             }},
            {"edged text", -1,
             [=] { DrawTextWithFont(100, 800, "表示テスト", white, f, PackColor(255, 0, 0)); }},
        };
    }
};

// Draws every case alone and returns the pixels each added to the frame's fill figure.
inline std::vector<double> MeasureFill(const std::vector<FillCase>& cases) {
    std::vector<double> got;
    for (const FillCase& c : cases) {
        double before = kit::CurrentFrameFillPixels();
        c.draw();
        got.push_back(kit::CurrentFrameFillPixels() - before);
    }
    return got;
}

// Each case against its pixel count (to rounding for turned and projected corners).
inline void ExpectFill(const std::vector<FillCase>& cases, const std::vector<double>& got) {
    ASSERT_EQ(cases.size(), got.size());
    for (size_t i = 0; i < cases.size(); i++) {
        if (cases[i].pixels < 0) {
            EXPECT_GT(got[i], 0) << cases[i].what;
        } else {
            EXPECT_NEAR(got[i], cases[i].pixels, 0.01 + cases[i].pixels * 1e-5) << cases[i].what;
        }
    }
}

}  // namespace drawtest
