// A kit started a second time in one process draws as a kit started once: InitializeKit puts every draw
// setting (2D and 3D) and the sound storage kind back to its start-up choice, whatever the last session
// left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "DrawTestSupport.h"
#include "GlFixture.h"
#include "kit/SoundFiles.h"  // tests/kit
#include "kit/kit.h"
#include "kit/measure.h"

namespace kitrestart {

// One setting: how a program moves it off its start-up choice, how the kit shows it (read back, or as it
// draws), and what it shows at start-up.
struct Setting {
    const char* name;
    std::function<void()> change;
    std::function<std::string()> observe;
    std::string startUp;
};

std::string Text(std::initializer_list<double> values) {
    std::ostringstream out;
    for (double v : values) out << v << ' ';
    return out.str();
}

std::string Text(const ColorF4& c) { return Text({c.r, c.g, c.b, c.a}); }

// The last 2D record of a filled rectangle drawn now.
kit::DrawRecord DrawnRect() {
    kit::ClearDrawRecords();
    kit::SetDrawRecording(true);
    DrawRectShape(1, 1, 5, 5, PackColor(200, 200, 200), 1);
    kit::SetDrawRecording(false);
    EXPECT_EQ(kit::DrawRecords().size(), 1u);
    kit::DrawRecord r = kit::DrawRecords().empty() ? kit::DrawRecord{} : kit::DrawRecords().back();
    kit::ClearDrawRecords();
    return r;
}

// The 3D record of a lit quad drawn now.
kit::Draw3DRecord DrawnQuad3D() {
    LitVertex3D v[4] = {};
    v[1].pos = {100, 0, 0};
    v[2].pos = {100, 100, 0};
    v[3].pos = {0, 100, 0};
    const std::uint16_t idx[6] = {0, 1, 2, 0, 2, 3};
    kit::ClearDraw3DRecords();
    kit::SetDrawRecording(true);
    DrawIndexedTriangles3D(v, 4, idx, 2, IMAGE_UNTEXTURED, 1);
    kit::SetDrawRecording(false);
    EXPECT_EQ(kit::Draw3DRecords().size(), 1u);
    kit::Draw3DRecord r = kit::Draw3DRecords().empty() ? kit::Draw3DRecord{} : kit::Draw3DRecords().back();
    kit::ClearDraw3DRecords();
    kit::ClearDrawRecords();
    return r;
}

// The pixels a rectangle over the whole virtual screen covers: the selected target cut by its clip.
double FullScreenFill() {
    kit::SetFillCounting(true);
    DrawRectShape(0, 0, 1280, 960, PackColor(0, 0, 0), 1);
    double pixels = kit::CurrentFrameFillPixels();
    kit::SetFillCounting(false);
    return pixels;
}

// Every setting of the kit that a call changes and a start gives a choice for. `target` is a render
// target image of 16 x 16, `shortOgg` an Ogg file of one second (held whole at start-up).
std::vector<Setting> Settings(const int& target, const std::string& shortOgg) {
    const std::string wholeScreen = Text({1280.0 * 960});
    return {
        // 2D
        {"blend rule and strength", [] { SetBlendRule(BLEND_ADD, 90); },
         [] {
             kit::DrawRecord r = DrawnRect();
             return Text({double(r.blendMode), double(r.blendStrength)});
         },
         Text({BLEND_NONE, 255})},
        {"draw tint", [] { SetDrawTint(10, 20, 30); },
         [] {
             kit::DrawRecord r = DrawnRect();
             return Text({double(r.tintR), double(r.tintG), double(r.tintB)});
         },
         Text({255, 255, 255})},
        {"sampling filter", [] { SetSamplingFilter(1); }, [] { return Text({double(DrawnQuad3D().filter)}); },
         Text({0})},
        {"alpha test rule", [] { SetAlphaTestRule(5, 128); },
         [] {
             kit::Draw3DRecord r = DrawnQuad3D();
             return Text({double(r.alphaTestMode), double(r.alphaTestRef)});
         },
         Text({-1, 0})},
        // The clip rectangle is set on the target: choosing a target drops the clip.
        {"draw target", [&target] { EXPECT_EQ(SelectDrawTarget(target), 0); },
         [] { return Text({FullScreenFill()}); }, wholeScreen},
        {"clip rectangle", [] { SetClipRect(2, 2, 12, 12); }, [] { return Text({FullScreenFill()}); },
         wholeScreen},
        // 3D
        {"depth test", [] { UseDepthTest3D(1); },
         [] {
             return Text({double(kit::DepthTest3DEnabled()), double(DrawnQuad3D().depthTest)});
         },
         Text({0, 0})},
        {"depth write", [] { UseDepthWrite3D(1); },
         [] {
             return Text({double(kit::DepthWrite3DEnabled()), double(DrawnQuad3D().depthWrite)});
         },
         Text({0, 0})},
        {"fog on", [] { EnableFog(1); },
         [] {
             return Text({double(ReadFogEnabled()), double(DrawnQuad3D().fog)});
         },
         Text({0, 0})},
        {"fog colour", [] { SetFogRgb(10, 20, 30); },
         [] {
             int r = -1, g = -1, b = -1;
             ReadFogRgb(&r, &g, &b);
             return Text({double(r), double(g), double(b)});
         },
         Text({0, 0, 0})},
        {"fog range", [] { SetFogRange(100, 500); },
         [] {
             float start = -1, end = -1;
             ReadFogRange(&start, &end);
             return Text({start, end});
         },
         Text({0, 10000})},
        {"camera clip range", [] { SetCameraClipRange(1, 50); },
         [] {
             return Text({ReadCameraNear(), ReadCameraFar()});
         },
         Text({10, 10000})},
        {"camera view centre", [] { SetCameraViewCenter(100, 200); },
         [] {
             Vec3f c = ReadCameraViewCenter();
             return Text({c.x, c.y});
         },
         Text({640, 480})},
        {"camera place and angles",
         [] {
             PlaceCameraByAngles({1, 2, 3}, 0.5f, 0.25f, 0.125f);
         },
         [] {
             Vec3f p = ReadCameraPosition(), t = ReadCameraTarget();
             float x = 0, y = 0, depth = 0;
             kit::ProjectToScreen({640, 480, 0}, x, y, depth);
             return Text({p.x, p.y, std::round(p.z * 100) / 100, t.x, t.y, t.z, ReadCameraAngleV(),
                          ReadCameraAngleH(), ReadCameraAngleT(), x, y, std::round(depth * 100) / 100});
         },
         Text({640, 480, -831.38, 640, 480, 0, 0, 0, 0, 640, 480, 831.38})},
        {"surface material",
         [] {
             SetSurfaceMaterial({0.1f, 0.2f, 0.3f, 0.4f}, {1, 1, 1, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, 3);
         },
         [] {
             SurfaceMaterial m = kit::CurrentSurfaceMaterial(), drawn = DrawnQuad3D().material;
             return Text(m.diffuse) + Text(m.ambient) + Text(m.specular) + Text(m.emissive) +
                    Text({m.power}) + "/ " + Text(drawn.diffuse) + Text({drawn.power});
         },
         "1 1 1 1 0 0 0 0 0 0 0 0 0 0 0 0 20 / 1 1 1 1 20 "},
        {"vertex diffuse", [] { UseVertexDiffuse(1); },
         [] { return Text({double(kit::VertexDiffuseUsed())}); }, Text({0})},
        {"vertex specular", [] { UseVertexSpecular(1); },
         [] { return Text({double(kit::VertexSpecularUsed())}); }, Text({0})},
        // Sound
        {"sound storage kind", [] { SetSoundStorageKind(2); },
         [shortOgg] {
             int sound = LoadSoundToHandle(shortOgg.c_str(), 3, -1);
             EXPECT_GT(sound, 0);
             std::string seen = Text({double(kit::IsSoundStreamed(sound))});
             FreeSoundHandle(sound);
             return seen;
         },
         Text({0})},
    };
}

// The kit on the null backend with a render target of 16 x 16 and a short Ogg file in a temporary data
// root; the backend in use before is chosen again at the end.
class KitRestartTest : public ::testing::Test {
  protected:
    void SetUp() override {
        soundfiles::WriteOgg(root_.Path("short.ogg"), 44100, 2, 44100,
                             [](long i, int) { return (i % 100) / 200.0f; });
        kit::SelectBackend(kit::BackendKind::Null);
        ASSERT_EQ(InitializeKit(), 0);
        target_ = MakeRenderTargetImage(16, 16, 1);
        ASSERT_GT(target_, 0);
    }
    void TearDown() override {
        kit::SetDrawRecording(false);
        kit::ClearDrawRecords();
        kit::ClearDraw3DRecords();
        kit::SetFillCounting(false);
        ShutdownKit();
        FreeImageHandle(target_, 0);
        SetSoundStorageKind(-1);
        kit::SelectBackend(previous_);
    }

    drawtest::TempDataRoot root_;
    kit::BackendKind previous_ = kit::CurrentBackend();
    int target_ = -1;
};

TEST_F(KitRestartTest, ASecondStartBeginsFromEverySettingsStartUpChoice) {
    const std::vector<Setting> settings = Settings(target_, root_.Path("short.ogg"));
    for (const Setting& s : settings) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(s.observe(), s.startUp) << "the first start";
    }
    for (const Setting& s : settings) s.change();
    for (const Setting& s : settings) {
        SCOPED_TRACE(s.name);
        EXPECT_NE(s.observe(), s.startUp) << "the change shows before the restart";
    }
    ASSERT_EQ(ShutdownKit(), 0);
    ASSERT_EQ(InitializeKit(), 0);
    for (const Setting& s : settings) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(s.observe(), s.startUp) << "after ShutdownKit and InitializeKit";
    }
}

// kit::ResetDrawState puts the draw settings back in a running kit, as a start does; the sound storage
// kind is the mixer's and stays.
TEST_F(KitRestartTest, ResetDrawStatePutsBackEveryDrawSetting) {
    const std::vector<Setting> settings = Settings(target_, root_.Path("short.ogg"));
    for (const Setting& s : settings) s.change();
    kit::ResetDrawState();
    for (const Setting& s : settings) {
        if (std::string(s.name) == "sound storage kind") continue;  // the mixer's, not a draw setting
        SCOPED_TRACE(s.name);
        EXPECT_EQ(s.observe(), s.startUp);
    }
}

// The same frame drawn through the kit's own window by a first start and by a second start that follows a
// session leaving every setting changed: the pictures agree pixel for pixel, in as many draw calls.
TEST(KitRestartGlTest, ASecondStartDrawsTheFramePixelForPixelAsTheFirst) {
    if (!drawtest::CanMakeGl33()) GTEST_SKIP() << drawtest::NO_GL33_REASON;
    drawtest::TempDataRoot root;
    // A picture with soft edges and half-transparent texels: the filter, alpha test, blend and tint show.
    std::vector<unsigned char> rgba;
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 8; x++)
            rgba.insert(rgba.end(), {static_cast<unsigned char>(x * 32), static_cast<unsigned char>(y * 32),
                                     200, static_cast<unsigned char>((x + y) * 16)});
    ASSERT_TRUE(drawtest::WritePng(root.Path("soft.png"), 8, 8, rgba));
    soundfiles::WriteOgg(root.Path("short.ogg"), 44100, 2, 44100,
                         [](long i, int) { return (i % 100) / 200.0f; });
    const kit::BackendKind previous = kit::CurrentBackend();
    kit::SelectBackend(kit::BackendKind::Gl);
    ChangeWindowMode(1);

    struct Frame {
        std::vector<unsigned char> pixels;
        int batches = 0;
    };
    // Nothing here sets a draw setting: the frame is drawn from the start-up choices.
    auto drawFrame = [](Frame& out) {
        ClearDebugText();
        PrintDebugText("restart %d", 2);
        ASSERT_EQ(ClearDrawTarget(nullptr), 0);
        int soft = LoadImageToHandle("soft.png", 0);
        ASSERT_GT(soft, 0);
        int target = MakeRenderTargetImage(16, 16, 1);
        ASSERT_GT(target, 0);
        FillImageColor(target, 0, 255, 0, 0);  // alpha 0 is dropped: a target made by default has none
        DrawRectShape(600, 400, 700, 500, PackColor(0, 0, 255), 1);
        DrawImageRotated(300, 300, 9.3, 0.3, soft, 1);
        DrawImageAt(500, 100, target, 1);
        DrawTextDefault(100, 600, "再起動", PackColor(255, 255, 0), PackColor(0, 0, 0));
        LitVertex3D v[4] = {};
        v[1].pos = {300, 0, 0};
        v[2].pos = {300, 200, 0};
        v[3].pos = {0, 200, 0};
        for (LitVertex3D& vertex : v) {
            vertex.pos.x += 800;
            vertex.pos.y += 100;
            vertex.norm = {0, 0, -1};
        }
        const std::uint16_t idx[6] = {0, 1, 2, 0, 2, 3};
        ASSERT_EQ(DrawIndexedTriangles3D(v, 4, idx, 2, IMAGE_UNTEXTURED, 1), 0);
        ASSERT_EQ(PresentFrame(), 0);
        int w = 0, h = 0;
        ASSERT_TRUE(kit::ReadScreenPixels(out.pixels, w, h));
        out.batches = kit::LastFrameBatchCount();
        FreeImageHandle(soft, 0);
        FreeImageHandle(target, 0);
        ClearDebugText();
    };

    Frame first, second;
    ASSERT_EQ(InitializeKit(), 0);
    drawFrame(first);
    int target = MakeRenderTargetImage(16, 16, 1);
    for (const Setting& s : Settings(target, root.Path("short.ogg"))) s.change();
    SetImageCreateOption(1);
    ShutdownKit();
    FreeImageHandle(target, 0);
    ASSERT_EQ(InitializeKit(), 0);
    drawFrame(second);
    ShutdownKit();
    kit::SelectBackend(previous);

    // The first frame as the start-up choices draw it: the blue square, the target opaque green (made
    // without alpha) and the quad, facing the start-up camera at z = 0, lit white where it lands.
    ASSERT_EQ(first.pixels.size(), size_t{1280} * 960 * 4);
    auto px = [&first](int x, int y) {
        const unsigned char* p = &first.pixels[(static_cast<size_t>(y) * 1280 + x) * 4];
        return Text({double(p[0]), double(p[1]), double(p[2])});
    };
    EXPECT_EQ(px(650, 450), Text({0, 0, 255}));
    EXPECT_EQ(px(508, 108), Text({0, 255, 0}));
    EXPECT_EQ(px(950, 760), Text({255, 255, 255}));
    ASSERT_EQ(first.pixels.size(), second.pixels.size());
    size_t differing = 0, firstAt = 0;
    for (size_t i = 0; i < first.pixels.size(); i += 4) {
        bool same =
            std::equal(first.pixels.begin() + i, first.pixels.begin() + i + 3, second.pixels.begin() + i);
        if (!same && differing++ == 0) firstAt = i / 4;
    }
    EXPECT_EQ(differing, 0u) << "first differing pixel: (" << firstAt % 1280 << ", " << firstAt / 1280 << ")";
    EXPECT_EQ(second.batches, first.batches);
}

}  // namespace kitrestart
