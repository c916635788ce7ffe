// The 3D layer without pixels: matrices, colours, the camera's placements read back either way,
// the start-up choices, and the null backend's records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

#include "../../kit/src/internal/Hooks.h"
#include "kit/kit.h"

namespace {

constexpr float kPi = 3.14159265f;

// A tolerance of 0 demands exact equality, which suits values that are stored and read back rather
// than computed.
void ExpectVec(Vec3f got, float x, float y, float z, float tolerance, const char* what) {
    EXPECT_NEAR(got.x, x, tolerance) << what;
    EXPECT_NEAR(got.y, y, tolerance) << what;
    EXPECT_NEAR(got.z, z, tolerance) << what;
}

void ExpectMatrix(const Mat4f& got, const Mat4f& want, float tolerance, const char* what) {
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++)
            EXPECT_NEAR(got.m[i][j], want.m[i][j], tolerance) << what << " [" << i << "][" << j << "]";
}

TEST(Draw3DMath, VertexLayoutIs48BytesWithColoursBgra) {
    // The offsets pin the packing: norm starts after 12 bytes, each colour takes four, and sv at
    // 44 leaves four bytes up to the end at 48. Padding or a moved field shows up here.
    EXPECT_EQ(sizeof(LitVertex3D), 48u);
    EXPECT_EQ(offsetof(LitVertex3D, norm), 12u);
    EXPECT_EQ(offsetof(LitVertex3D, dif), 24u);
    EXPECT_EQ(offsetof(LitVertex3D, spc), 28u);
    EXPECT_EQ(offsetof(LitVertex3D, u), 32u);
    EXPECT_EQ(offsetof(LitVertex3D, sv), 44u);
    ColorB4 c = MakeByteColor(10, 20, 30, 300);
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&c);
    EXPECT_EQ(bytes[0], 30);   // b
    EXPECT_EQ(bytes[1], 20);   // g
    EXPECT_EQ(bytes[2], 10);   // r
    EXPECT_EQ(bytes[3], 255);  // a, clamped
    // A negative channel stops at 0; plain narrowing to a byte would turn -4 into 252.
    EXPECT_EQ(MakeByteColor(-4, 0, 0, 0).r, 0);
    ColorF4 f = MakeFloatColor(0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_FLOAT_EQ(f.r, 0.1f);
    EXPECT_FLOAT_EQ(f.a, 0.4f);
}

TEST(Draw3DMath, RotationsFollowTheLeftHandedConvention) {
    // RotZ takes +x to +y for a positive angle.
    ExpectVec(TransformPoint({1, 0, 0}, MakeRotationMatrixZ(kPi / 2)), 0, 1, 0, 1e-6f, "RotZ x");
    // Points are row vectors, so (0, 1, 0) picks out the second row, {-s, c, 0}, which is (-1, 0,
    // 0) at a quarter turn. The tolerance is needed because kPi / 2 is a rounded float whose
    // cosine is not exactly 0.
    ExpectVec(TransformPoint({0, 1, 0}, MakeRotationMatrixZ(kPi / 2)), -1, 0, 0, 1e-6f, "RotZ y");
    // RotX: +y to +z; RotY: +z to +x.
    ExpectVec(TransformPoint({0, 1, 0}, MakeRotationMatrixX(kPi / 2)), 0, 0, 1, 1e-6f, "RotX y");
    ExpectVec(TransformPoint({0, 0, 1}, MakeRotationMatrixX(kPi / 2)), 0, -1, 0, 1e-6f, "RotX z");
    ExpectVec(TransformPoint({0, 0, 1}, MakeRotationMatrixY(kPi / 2)), 1, 0, 0, 1e-6f, "RotY z");
    ExpectVec(TransformPoint({1, 0, 0}, MakeRotationMatrixY(kPi / 2)), 0, 0, -1, 1e-6f, "RotY x");
    // The whole matrices at a general angle.
    const float a = 0.3f, c = std::cos(a), s = std::sin(a);
    // Tolerance 0 holds the builders to the very floats that std::cos and std::sin give for 0.3f.
    ExpectMatrix(MakeRotationMatrixX(a), {{{1, 0, 0, 0}, {0, c, s, 0}, {0, -s, c, 0}, {0, 0, 0, 1}}}, 0,
                 "RotX");
    ExpectMatrix(MakeRotationMatrixY(a), {{{c, 0, -s, 0}, {0, 1, 0, 0}, {s, 0, c, 0}, {0, 0, 0, 1}}}, 0,
                 "RotY");
    ExpectMatrix(MakeRotationMatrixZ(a), {{{c, s, 0, 0}, {-s, c, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}}, 0,
                 "RotZ");
    ExpectMatrix(MakeTranslationMatrix({1, 2, 3}), {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {1, 2, 3, 1}}},
                 0, "translation in the fourth row");
}

TEST(Draw3DMath, ProductAppliesTheFirstMatrixFirst) {
    Mat4f t = MakeTranslationMatrix({10, 0, 0});
    Mat4f r = MakeRotationMatrixZ(kPi / 2);
    // Moving first gives (11, 0, 0), which turns to (0, 11, 0). Turning first gives (0, 1, 0),
    // which moves to (10, 1, 0).
    ExpectVec(TransformPoint({1, 0, 0}, MultiplyMatrices(t, r)), 0, 11, 0, 1e-5f, "move, then turn");
    ExpectVec(TransformPoint({1, 0, 0}, MultiplyMatrices(r, t)), 10, 1, 0, 1e-5f, "turn, then move");
    // A placed object: Scale x RotZ x RotY x RotX x Translate, angle (0, 0, pi/2), scale (2, 1, 1),
    // position (10, 0, 0): (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2, 0), moved to (10, 2, 0).
    Mat4f m = MakeTranslationMatrix({10, 0, 0});
    // Each further matrix is multiplied on the left, so the chain is built from its last step back
    // to its first: the scale, added last, acts first.
    m = MultiplyMatrices(MakeRotationMatrixX(0), m);
    m = MultiplyMatrices(MakeRotationMatrixY(0), m);
    m = MultiplyMatrices(MakeRotationMatrixZ(kPi / 2), m);
    m = MultiplyMatrices(MakeScaleMatrix({2, 1, 1}), m);
    ExpectVec(TransformPoint({1, 0, 0}, m), 10, 2, 0, 1e-5f, "object matrix");
    ExpectVec(TransformDirection({1, 0, 0}, m), 0, 2, 0, 1e-5f, "directions are not moved");
}

// The camera, fog and depth choices are global. Resetting before and after each case keeps the
// cases independent of their order and leaves the start-up state for whatever runs next.
class Camera3DTest : public ::testing::Test {
  protected:
    void SetUp() override { kit::Reset3DState(); }
    void TearDown() override { kit::Reset3DState(); }
};

TEST_F(Camera3DTest, StartUpChoices) {
    // The distance makes one unit at z = 0 one pixel: 480 / 831.38 is 0.577, the tangent of 30
    // degrees, so the 960 rows fill a vertical view of 60 degrees.
    ExpectVec(ReadCameraPosition(), 640, 480, -831.38f, 0.01f, "position");
    ExpectVec(ReadCameraTarget(), 640, 480, 0, 0, "target");
    ExpectVec(ReadCameraViewCenter(), 640, 480, 0, 0, "view centre");
    EXPECT_FLOAT_EQ(ReadCameraNear(), 10.0f);
    EXPECT_FLOAT_EQ(ReadCameraFar(), 10000.0f);
    EXPECT_FLOAT_EQ(ReadCameraAngleV(), 0.0f);
    EXPECT_FLOAT_EQ(ReadCameraAngleH(), 0.0f);
    EXPECT_FLOAT_EQ(ReadCameraAngleT(), 0.0f);
    EXPECT_EQ(ReadFogEnabled(), 0);
    // The outputs start at -1, so a reader that writes nothing fails the checks below.
    int r = -1, g = -1, b = -1;
    float start = -1, end = -1;
    ReadFogRgb(&r, &g, &b);
    ReadFogRange(&start, &end);
    EXPECT_EQ(r + g + b, 0);
    EXPECT_FLOAT_EQ(start, 0.0f);
    EXPECT_FLOAT_EQ(end, 10000.0f);
    EXPECT_FALSE(kit::DepthTest3DEnabled());
    EXPECT_FALSE(kit::DepthWrite3DEnabled());
    EXPECT_FALSE(kit::VertexDiffuseUsed());
    // The plane z = 0 fills the screen pixel for pixel.
    float x = 0, y = 0, depth = 0;
    // World y points up and screen y down, so y = 960 is the top row and y = 0 the bottom edge.
    ASSERT_TRUE(kit::ProjectToScreen({0, 960, 0}, x, y, depth));
    EXPECT_NEAR(x, 0.0f, 0.01f);
    EXPECT_NEAR(y, 0.0f, 0.01f);
    ASSERT_TRUE(kit::ProjectToScreen({1280, 0, 0}, x, y, depth));
    EXPECT_NEAR(x, 1280.0f, 0.01f);
    EXPECT_NEAR(y, 960.0f, 0.01f);
}

TEST_F(Camera3DTest, LookAtReadBackAsAnglesPlacesTheSameView) {
    struct Case {
        Vec3f position, target;
        const char* what;
    };
    // The last case keeps 0.001 of forward z over a drop of 105, so a heading still exists;
    // looking exactly straight down would leave the yaw undefined.
    const Case cases[] = {
        {{0, 0, -500}, {0, 0, 0}, "straight ahead"},
        {{0, 800, -300}, {0, 0, 200}, "looking down at a floor"},
        {{100, -50, 20}, {-300, 40, 500}, "left and up"},
        {{0, 0, 0}, {10, 0, -10}, "backwards and right"},
        {{5, 5, 5}, {5, -100, 5.001f}, "almost straight down"},
    };
    for (const Case& c : cases) {
        PlaceCameraLookAt(c.position, c.target);
        Mat4f lookAtView = kit::CameraViewMatrix();
        ExpectVec(ReadCameraPosition(), c.position.x, c.position.y, c.position.z, 0, c.what);
        ExpectVec(ReadCameraTarget(), c.target.x, c.target.y, c.target.z, 0, c.what);
        EXPECT_EQ(ReadCameraAngleT(), 0.0f) << c.what;
        // The target lands on the view centre and up stays up.
        float x = 0, y = 0, depth = 0;
        ASSERT_TRUE(kit::ProjectToScreen(c.target, x, y, depth)) << c.what;
        EXPECT_NEAR(x, 640.0f, 0.01f) << c.what;
        EXPECT_NEAR(y, 480.0f, 0.01f) << c.what;
        float dx = c.target.x - c.position.x, dy = c.target.y - c.position.y, dz = c.target.z - c.position.z;
        // The target lies on the view axis, so its depth equals its full distance from the camera:
        // for the floor case the root of 800² + 500², about 943.4.
        EXPECT_NEAR(depth, std::sqrt(dx * dx + dy * dy + dz * dz), 0.01f) << c.what;
        float ux = 0, uy = 0;
        ASSERT_TRUE(kit::ProjectToScreen({c.target.x, c.target.y + 1, c.target.z}, ux, uy, depth)) << c.what;
        EXPECT_LT(uy, y) << c.what << ": +y is up on screen";
        EXPECT_NEAR(ux, x, 0.01f) << c.what << ": no roll";

        // The angles must be read before the camera is placed again, since placing it replaces
        // them. They carry no distance, so the target can only come back if the distance set by
        // the look-at call is kept.
        float v = ReadCameraAngleV(), h = ReadCameraAngleH(), t = ReadCameraAngleT();
        PlaceCameraByAngles(c.position, v, h, t);
        ExpectMatrix(kit::CameraViewMatrix(), lookAtView, 1e-4f, c.what);
        ExpectVec(ReadCameraTarget(), c.target.x, c.target.y, c.target.z, 0.01f, c.what);
    }
}

TEST_F(Camera3DTest, AnglesReadBackAsATargetPlaceTheSameView) {
    // Positive V looks down, positive H turns right.
    PlaceCameraByAngles({0, 0, 0}, 0.5f, 0.0f, 0.0f);
    EXPECT_LT(ReadCameraTarget().y, 0.0f);
    PlaceCameraByAngles({0, 0, 0}, 0.0f, 0.5f, 0.0f);
    EXPECT_GT(ReadCameraTarget().x, 0.0f);
    // Positive roll lifts the camera's right side, so the picture turns clockwise: a point right of
    // the centre moves down.
    PlaceCameraByAngles({0, 0, -100}, 0.0f, 0.0f, 0.3f);
    float x = 0, y = 0, depth = 0;
    ASSERT_TRUE(kit::ProjectToScreen({10, 0, 0}, x, y, depth));
    EXPECT_GT(y, 480.0f);
    // Unrolled, the point would sit 83.1 pixels right of the centre. A roll of 0.3 leaves about
    // 79.4 of that across and moves it about 24.6 down.
    EXPECT_LT(x, 640.0f + 831.38f * 10 / 100);

    PlaceCameraByAngles({30, 200, -400}, 0.4f, -0.7f, 0.0f);
    Mat4f byAngles = kit::CameraViewMatrix();
    Vec3f target = ReadCameraTarget();
    // Placing by a target sets the roll to 0, so the two views can only match because the angles
    // above also have no roll.
    PlaceCameraLookAt({30, 200, -400}, target);
    EXPECT_NEAR(ReadCameraAngleV(), 0.4f, 1e-5f);
    EXPECT_NEAR(ReadCameraAngleH(), -0.7f, 1e-5f);
    ExpectMatrix(kit::CameraViewMatrix(), byAngles, 1e-4f, "angles, then look-at");
}

TEST_F(Camera3DTest, PitchYawAndRollTogetherTurnTheViewAsOneFrame) {
    // The camera's frame is RotZ(T) x RotX(V) x RotY(H); where points land with all three angles set,
    // seen from (50, -200, -600) with the start-up view centre (640, 480).
    struct Case {
        float v, h, t;
        Vec3f point;
        float x, y, depth;
    };
    // With one angle at a time the order of the turns would not matter. All three are set here,
    // with both signs, so a different order lands the points elsewhere.
    const Case cases[] = {
        {0.3f, 0.5f, 0.4f, {100, 50, 0}, 514.623f, -374.753f, 452.053f},
        {0.3f, 0.5f, 0.4f, {-200, -100, 300}, -20.752f, -233.346f, 610.493f},
        {0.3f, 0.5f, 0.4f, {400, -300, 200}, 632.798f, 307.529f, 860.566f},
        {-0.2f, -0.6f, -0.3f, {100, 50, 0}, 1161.264f, 57.600f, 507.328f},
        {-0.2f, -0.6f, -0.3f, {-200, -100, 300}, 932.040f, 465.874f, 886.209f},
        {-0.2f, -0.6f, -0.3f, {400, -300, 200}, 2104.336f, 408.244f, 433.555f},
    };
    for (const Case& c : cases) {
        PlaceCameraByAngles({50, -200, -600}, c.v, c.h, c.t);
        float x = 0, y = 0, depth = 0;
        // Points beyond the screen edges still project, as the first case does with y at -374.753.
        ASSERT_TRUE(kit::ProjectToScreen(c.point, x, y, depth));
        EXPECT_NEAR(x, c.x, 0.02f) << c.v << " " << c.h << " " << c.t << " " << c.point.x;
        EXPECT_NEAR(y, c.y, 0.02f) << c.v << " " << c.h << " " << c.t << " " << c.point.x;
        // Roll does not change depth. In the first case the point is (50, 250, 600) from the
        // camera and the view direction is about (0.458, -0.296, 0.838), giving 22.9 - 73.9 +
        // 503.0, or 452.05.
        EXPECT_NEAR(depth, c.depth, 0.01f) << c.v << " " << c.h << " " << c.t << " " << c.point.x;
    }
}

TEST_F(Camera3DTest, NullBackendRecordsDrawsAndKeepsState) {
    ASSERT_TRUE(kit::RendererStartup(1280, 960));
    kit::SetDrawRecording(true);
    kit::ClearDrawRecords();
    kit::ClearDraw3DRecords();
    // Depth writing is left at its start-up value, off, so the record must show the two depth
    // flags separately.
    UseDepthTest3D(1);
    EnableFog(1);
    SetSurfaceMaterial(MakeFloatColor(0.2f, 0.3f, 0.4f, 1), MakeFloatColor(0.5f, 0.4f, 0.5f, 1),
                       MakeFloatColor(0, 0, 0, 1), MakeFloatColor(0, 0, 0, 0), 20);
    UseVertexDiffuse(1);
    LitVertex3D v[4] = {};
    const std::uint16_t idx[6] = {0, 1, 2, 3, 0, 2};
    EXPECT_EQ(DrawIndexedTriangles3D(v, 4, idx, 2, IMAGE_UNTEXTURED, 1), 0);
    // The refused draw must leave no record either, which is why one record is expected after two
    // calls.
    EXPECT_EQ(DrawIndexedTriangles3D(v, 4, idx, 2, 0, 1), -1) << "image 0 draws nothing";
    ASSERT_EQ(kit::Draw3DRecords().size(), 1u);
    const kit::Draw3DRecord& r = kit::Draw3DRecords()[0];
    EXPECT_STREQ(r.op, "DrawIndexedTriangles3D");
    EXPECT_EQ(r.handle, IMAGE_UNTEXTURED);
    EXPECT_EQ(r.vertexCount, 4);
    EXPECT_EQ(r.triangleCount, 2);
    EXPECT_TRUE(r.depthTest);
    EXPECT_FALSE(r.depthWrite);
    EXPECT_TRUE(r.fog);
    ASSERT_EQ(kit::DrawRecords().size(), 1u);
    EXPECT_STREQ(kit::DrawRecords()[0].op, "DrawIndexedTriangles3D");
    EXPECT_FLOAT_EQ(kit::CurrentSurfaceMaterial().diffuse.g, 0.3f);
    EXPECT_TRUE(kit::VertexDiffuseUsed());
    kit::SetDrawRecording(false);
    kit::ClearDrawRecords();
    kit::ClearDraw3DRecords();
    kit::RendererShutdown();
}

}  // namespace
