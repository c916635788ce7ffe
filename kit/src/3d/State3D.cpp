// Camera, fog, depth flags and material of the 3D layer. The camera keeps position, target and the
// angles consistent whichever way it was last placed: the angles are the one source of its axes.
#include "3d/State3D.h"

#include <cmath>

#include "kit/system.h"

namespace kit::d3 {
namespace {

// Holds one settings record for the 3D layer and turns its camera into matrices and screen
// positions. Setters that touch the camera or the fog call ViewChanging before they write, while
// the depth, material and vertex colour setters write straight to the record. Both ways of placing
// the camera end in DeriveAxes, whose axes CameraViewMatrix reads, and Projection adds the focal
// length, clip range and view centre. Matrices act on row vectors, so the leftmost factor applies
// first and a translation sits in row 3.
constexpr float kHalfFov = 0.5235988f;  // 30 degrees: a vertical field of view of 60

Vec3f Sub(Vec3f a, Vec3f b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
float Dot(Vec3f a, Vec3f b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
float Length(Vec3f a) { return std::sqrt(Dot(a, a)); }

// Roll t applies first, then pitch v, then heading h; another order would turn the camera about
// different axes. Each row of the product is where one unit axis ends up, which is why rows 0, 1
// and 2 are right, up and forward. Has to run after a change to v, h or t.
void DeriveAxes(Camera& c) {
    Mat4f r = MultiplyMatrices(MultiplyMatrices(MakeRotationMatrixZ(c.t), MakeRotationMatrixX(c.v)),
                               MakeRotationMatrixY(c.h));
    c.right = {r.m[0][0], r.m[0][1], r.m[0][2]};
    c.up = {r.m[1][0], r.m[1][1], r.m[1][2]};
    c.forward = {r.m[2][0], r.m[2][1], r.m[2][2]};
}

Settings MakeDefaults() {
    Settings s{};
    float focal = FocalLength(960);
    // One focal length (about 831.4) in front of the plane z = 0, so on that plane a world unit
    // covers one pixel: with a 960 high screen, world (740, 580, 0) lands on screen (740, 380),
    // world y pointing up.
    s.camera.position = {640.0f, 480.0f, -focal};
    s.camera.target = {640.0f, 480.0f, 0.0f};
    s.camera.v = s.camera.h = s.camera.t = 0.0f;
    s.camera.nearZ = 10.0f;
    s.camera.farZ = 10000.0f;
    s.camera.centerX = 640.0f;
    s.camera.centerY = 480.0f;
    DeriveAxes(s.camera);
    s.fog = {false, 0, 0, 0, 0.0f, 10000.0f};
    s.depthTest = s.depthWrite = false;
    s.material = {{1, 1, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 20.0f};
    s.vertexDiffuse = s.vertexSpecular = false;
    s.viewVersion = 1;
    return s;
}

// Filled during static initialisation, so what MakeDefaults calls must not depend on globals of
// other source files being ready.
Settings g_settings = MakeDefaults();

// Triangles queued under the old camera or fog are drawn before it changes.
void ViewChanging() {
    Flush3DQueue();
    g_settings.viewVersion++;
}

int Clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

}  // namespace

// The reference is live and writable: a camera or fog change made through it gets neither the
// flush nor the version bump of ViewChanging.
Settings& Current() { return g_settings; }

// Half the height over the tangent of the half angle: for 960, 480 / 0.57735 is about 831.4.
float FocalLength(int screenHeight) { return 0.5f * static_cast<float>(screenHeight) / std::tan(kHalfFov); }

Mat4f Projection(int targetWidth, int targetHeight) {
    const Camera& c = g_settings.camera;
    float w = static_cast<float>(targetWidth > 0 ? targetWidth : 1);
    float h = static_cast<float>(targetHeight > 0 ? targetHeight : 1);
    float f = FocalLength(ScreenHeight() > 0 ? ScreenHeight() : 960);
    // A usable range even when a caller passes a broken one.
    float n = c.nearZ > 0.001f ? c.nearZ : 0.001f;
    // Keeps fa - n above zero for the divisions below: near 10 with far 5 gives a far plane of
    // 11.001.
    float fa = c.farZ > n * 1.0001f ? c.farZ : n * 1.0001f + 1.0f;
    Mat4f p{};
    p.m[0][0] = 2.0f * f / w;
    p.m[1][1] = -2.0f * f / h;  // screen rows run downwards; draw targets hold the top row first
    p.m[2][0] = 2.0f * c.centerX / w - 1.0f;
    p.m[2][1] = 2.0f * c.centerY / h - 1.0f;
    // With the -2 fa n term below, view depth n maps to -1 and fa to 1 once divided by w, which is
    // the view depth itself. For 10 and 10000 the terms are about 1.002 and -20.02, so depth 10
    // gives -10 / 10 = -1.
    p.m[2][2] = (fa + n) / (fa - n);
    p.m[2][3] = 1.0f;
    p.m[3][2] = -2.0f * fa * n / (fa - n);
    return p;
}

Mat4f ViewProjection(int targetWidth, int targetHeight) {
    return MultiplyMatrices(kit::CameraViewMatrix(), Projection(targetWidth, targetHeight));
}

}  // namespace kit::d3

using kit::d3::g_settings;

namespace kit {

void Reset3DState() {
    d3::Flush3DQueue();
    unsigned version = g_settings.viewVersion;
    g_settings = d3::MakeDefaults();
    // MakeDefaults sets the version to 1, so the old count is carried on: a reset at version 7
    // yields 8, a value that differs from the one before.
    g_settings.viewVersion = version + 1;
}

Mat4f CameraViewMatrix() {
    const d3::Camera& c = g_settings.camera;
    Mat4f v = MakeIdentityMatrix();
    const Vec3f axes[3] = {c.right, c.up, c.forward};
    for (int j = 0; j < 3; j++) {
        v.m[0][j] = axes[j].x;
        v.m[1][j] = axes[j].y;
        v.m[2][j] = axes[j].z;
        // The axes are perpendicular unit vectors, so writing them as columns inverts the
        // rotation, and this row moves the camera's position to the origin.
        v.m[3][j] = -d3::Dot(c.position, axes[j]);
    }
    return v;
}

Mat4f CameraProjectionMatrix() {
    return d3::Projection(ScreenWidth() > 0 ? ScreenWidth() : 1280,
                          ScreenHeight() > 0 ? ScreenHeight() : 960);
}

bool ProjectToScreen(Vec3f world, float& x, float& y, float& depth) {
    const d3::Camera& c = g_settings.camera;
    Vec3f v = TransformPoint(world, CameraViewMatrix());
    depth = v.z;
    // depth is already written here, but x and y stay untouched for a point level with the camera
    // or behind it.
    if (v.z <= 0.0f) return false;
    float f = d3::FocalLength(ScreenHeight() > 0 ? ScreenHeight() : 960);
    x = c.centerX + f * v.x / v.z;
    y = c.centerY - f * v.y / v.z;
    return true;
}

bool DepthTest3DEnabled() { return g_settings.depthTest; }
bool DepthWrite3DEnabled() { return g_settings.depthWrite; }
SurfaceMaterial CurrentSurfaceMaterial() { return g_settings.material; }
bool VertexDiffuseUsed() { return g_settings.vertexDiffuse; }
bool VertexSpecularUsed() { return g_settings.vertexSpecular; }

}  // namespace kit

// ---- Depth, camera, fog, material ----------------------------------------------------------------

int UseDepthTest3D(int enable) {
    // No ViewChanging here: viewVersion covers only the camera and the fog.
    g_settings.depthTest = enable != 0;
    return 0;
}

int UseDepthWrite3D(int enable) {
    g_settings.depthWrite = enable != 0;
    return 0;
}

int SetCameraClipRange(float nearZ, float farZ) {
    kit::d3::ViewChanging();
    // Stored as given, so ReadCameraNear returns the caller's value even where Projection
    // substitutes a usable one.
    g_settings.camera.nearZ = nearZ;
    g_settings.camera.farZ = farZ;
    return 0;
}

int SetCameraViewCenter(float x, float y) {
    kit::d3::ViewChanging();
    g_settings.camera.centerX = x;
    g_settings.camera.centerY = y;
    return 0;
}

int PlaceCameraLookAt(Vec3f position, Vec3f target) {
    kit::d3::ViewChanging();
    using namespace kit::d3;
    Camera& c = g_settings.camera;
    Vec3f d = Sub(target, position);
    float length = Length(d);
    // With target equal to position there is no direction, so pitch and heading stay as they were
    // and only the roll is cleared.
    if (length > 0.0f) {
        float flat = std::sqrt(d.x * d.x + d.z * d.z);
        // Positive v looks down: from the origin to (0, -1, 1), flat is 1 and v is atan2(1, 1),
        // about 0.785.
        c.v = std::atan2(-d.y, flat);
        // Looking straight up or down leaves the heading as it was.
        if (flat > 1e-6f * length) c.h = std::atan2(d.x, d.z);
    }
    c.t = 0.0f;
    c.position = position;
    c.target = target;
    DeriveAxes(c);
    return 0;
}

int PlaceCameraByAngles(Vec3f position, float v, float h, float t) {
    kit::d3::ViewChanging();
    using namespace kit::d3;
    Camera& c = g_settings.camera;
    // Measured before the position is overwritten, so the target keeps its distance along the new
    // forward axis.
    float distance = Length(Sub(c.target, c.position));
    // The negated test also catches NaN; infinity passes it and needs the second check.
    if (!(distance > 0.0f) || !std::isfinite(distance)) distance = 1.0f;
    c.position = position;
    c.v = v;
    c.h = h;
    c.t = t;
    DeriveAxes(c);
    c.target = {position.x + c.forward.x * distance, position.y + c.forward.y * distance,
                position.z + c.forward.z * distance};
    return 0;
}

float ReadCameraNear() { return g_settings.camera.nearZ; }
float ReadCameraFar() { return g_settings.camera.farZ; }
Vec3f ReadCameraViewCenter() { return {g_settings.camera.centerX, g_settings.camera.centerY, 0.0f}; }
Vec3f ReadCameraPosition() { return g_settings.camera.position; }
Vec3f ReadCameraTarget() { return g_settings.camera.target; }
float ReadCameraAngleV() { return g_settings.camera.v; }
float ReadCameraAngleH() { return g_settings.camera.h; }
float ReadCameraAngleT() { return g_settings.camera.t; }

int EnableFog(int enable) {
    kit::d3::ViewChanging();
    g_settings.fog.enabled = enable != 0;
    return 0;
}

int SetFogRgb(int r, int g, int b) {
    kit::d3::ViewChanging();
    g_settings.fog.r = kit::d3::Clamp255(r);
    g_settings.fog.g = kit::d3::Clamp255(g);
    g_settings.fog.b = kit::d3::Clamp255(b);
    return 0;
}

int SetFogRange(float start, float end) {
    kit::d3::ViewChanging();
    g_settings.fog.start = start;
    g_settings.fog.end = end;
    return 0;
}

int ReadFogEnabled() { return g_settings.fog.enabled ? 1 : 0; }

int ReadFogRgb(int* r, int* g, int* b) {
    if (r) *r = g_settings.fog.r;
    if (g) *g = g_settings.fog.g;
    if (b) *b = g_settings.fog.b;
    return 0;
}

int ReadFogRange(float* start, float* end) {
    if (start) *start = g_settings.fog.start;
    if (end) *end = g_settings.fog.end;
    return 0;
}

int SetSurfaceMaterial(ColorF4 diffuse, ColorF4 ambient, ColorF4 specular, ColorF4 emissive, float power) {
    g_settings.material = {diffuse, ambient, specular, emissive, power};
    return 0;
}

int SetSurfaceMaterial(const SurfaceMaterial& material) {
    g_settings.material = material;
    return 0;
}

int UseVertexDiffuse(int enable) {
    g_settings.vertexDiffuse = enable != 0;
    return 0;
}

int UseVertexSpecular(int enable) {
    g_settings.vertexSpecular = enable != 0;
    return 0;
}
