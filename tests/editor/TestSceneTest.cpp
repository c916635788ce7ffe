// The model test scene: the square circles the pivot at its radius and turns once in about 240 frames,
// drawn untextured in its blue material; the model is loaded and turned; Esc does nothing.
#include <cmath>

#include "EditorFixture.h"
#include "editor/CameraInspectorView.h"
#include "editor/TestScene.h"
#include "kit/file.h"
#include "kit/system.h"

namespace {

class TestSceneTest : public EditorFixture {
  protected:
    void SetUp() override {
        EditorFixture::SetUp();
        oldRoot = kit::DataRoot();
        kit::SetDataRoot(TALVESK_GAME_DIR);
    }
    void TearDown() override {
        kit::SetDataRoot(oldRoot);
        EditorFixture::TearDown();
    }
    static Vec3f centre(const TestScene& scene) {
        const LitVertex3D* v = scene.getDrawnSquare();
        Vec3f c{0.0f, 0.0f, 0.0f};
        for (int i = 0; i < 4; i++) {
            c.x += v[i].pos.x / 4.0f;
            c.y += v[i].pos.y / 4.0f;
            c.z += v[i].pos.z / 4.0f;
        }
        return c;
    }
    std::string oldRoot;
};

}  // namespace

TEST_F(TestSceneTest, SquareCirclesAtItsRadiusAndTurnsOnceInAbout240Frames) {
    TestScene scene(nullptr, nullptr);
    ASSERT_NE(scene.getModel(), -1);
    ASSERT_EQ(scene.windows.size(), 1u);
    auto* inspector = dynamic_cast<Editor::CameraInspectorView*>(scene.windows[0]);
    ASSERT_NE(inspector, nullptr);
    EXPECT_TRUE(inspector->isVisible());
    EXPECT_EQ(inspector->camera, scene.camera);
    EXPECT_TRUE(kit::DepthTest3DEnabled());

    const float radius = std::sqrt(300.0f * 300.0f + 128.0f * 128.0f);  // about 326
    std::vector<float> turns;
    for (int f = 1; f <= 241; f++) {
        frame({&scene}, true);
        Vec3f c = centre(scene);
        EXPECT_NEAR(std::sqrt(c.x * c.x + c.z * c.z), radius, 0.01f) << f;
        EXPECT_NEAR(c.y, 0.0f, 1e-3f);
        turns.push_back(std::atan2(c.z, c.x));
    }
    EXPECT_NEAR(scene.angle.y, 241 * 0.026166668f, 1e-3f);
    // The square keeps its shape: 256 between neighbouring corners.
    const LitVertex3D* v = scene.getDrawnSquare();
    float dx = v[1].pos.x - v[0].pos.x, dz = v[1].pos.z - v[0].pos.z;
    EXPECT_NEAR(std::sqrt(dx * dx + dz * dz), 256.0f, 0.01f);
    // Frame 1 is one step past the start; frame 240 comes back within a step of frame 0's place, and
    // frame 120 stands on the far side.
    const float start = std::atan2(-128.0f, 300.0f);
    auto diff = [](float a, float b) {
        float d = std::fmod(a - b + 3.0f * 3.14159265f, 2.0f * 3.14159265f) - 3.14159265f;
        return std::fabs(d);
    };
    EXPECT_NEAR(diff(turns[0], start), 0.026166668f, 1e-4f);
    EXPECT_LT(diff(turns[239], start), 0.026166668f);
    EXPECT_GT(diff(turns[238], start), 0.02f);
    EXPECT_NEAR(diff(turns[119], start), 3.14159265f, 0.03f);
}

TEST_F(TestSceneTest, SquareIsUntexturedBlueAndTheModelTurnsWithThePivot) {
    TestScene scene(nullptr, nullptr);
    frame({&scene}, true);
    const auto& records = kit::Draw3DRecords();
    ASSERT_GE(records.size(), 2u);
    EXPECT_STREQ(records[records.size() - 2].op, "DrawIndexedTriangles3D");
    EXPECT_EQ(records[records.size() - 2].handle, IMAGE_UNTEXTURED);
    EXPECT_EQ(records[records.size() - 2].triangleCount, 2);
    EXPECT_EQ(records[records.size() - 2].trans, 0);
    EXPECT_STREQ(records.back().op, "DrawModelHandle");
    kit::ModelInfo info;
    ASSERT_TRUE(kit::ReadModelInfo(scene.getModel(), info));
    EXPECT_NEAR(info.rotation.y, 0.026166668f, 1e-7f);
    // Lit by nothing but its emissive dark blue, whatever the kit had.
    const SurfaceMaterial& m = records[records.size() - 2].material;
    const ColorF4 want[4] = {{0, 0, 0, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0.5f, 0}};
    const ColorF4 got[4] = {m.diffuse, m.ambient, m.specular, m.emissive};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(got[i].r, want[i].r) << i;
        EXPECT_EQ(got[i].g, want[i].g) << i;
        EXPECT_EQ(got[i].b, want[i].b) << i;
        EXPECT_EQ(got[i].a, want[i].a) << i;
    }
    EXPECT_EQ(m.power, 20.0f);
}

// Esc does nothing here; the inspector's "X" hides it for good.
TEST_F(TestSceneTest, EscDoesNothingAndTheInspectorCanBeClosed) {
    TestScene scene(nullptr, nullptr);
    keys({KEY_ESCAPE});
    frame({&scene});
    EXPECT_TRUE(scene.update());
    EXPECT_EQ(PumpWindowMessages(), 0);
    keys({});
    mouse(330, 10, true);
    frame({&scene});
    mouse(330, 10, false);
    frame({&scene});
    EXPECT_FALSE(scene.windows[0]->isVisible());
}
