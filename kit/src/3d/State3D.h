// The 3D layer's settings, shared by the state calls, the triangle renderer and the models.
#pragma once
#include "kit/draw3d.h"

namespace kit::d3 {

struct Camera {
    Vec3f position, target;
    float v, h, t;
    float nearZ, farZ;
    float centerX, centerY;
    // Derived from the angles: the camera's right, up and forward axes in world space.
    Vec3f right, up, forward;
};

struct Fog {
    bool enabled;
    int r, g, b;
    float start, end;
};

struct Settings {
    Camera camera;
    Fog fog;
    bool depthTest, depthWrite;
    SurfaceMaterial material;
    bool vertexDiffuse, vertexSpecular;
    // Bumped whenever the camera or the fog changes, so the renderer knows its uniforms are stale.
    unsigned viewVersion;
};

Settings& Current();

// The focal length in pixels for a screen of the given height (60 degrees vertically).
float FocalLength(int screenHeight);

// View to clip space, and world to clip space, for a draw target of the given size (the focal length follows
// the virtual screen's height, the centre and the mapping follow the target).
Mat4f Projection(int targetWidth, int targetHeight);
Mat4f ViewProjection(int targetWidth, int targetHeight);

// Draws the queued triangles now (Renderer3D).
void Flush3DQueue();

// The directional light (fixed).
constexpr Vec3f kLightDirection{0.0f, 0.0f, 1.0f};
constexpr float kLightDiffuse = 1.0f, kLightSpecular = 1.0f, kLightAmbient = 0.5f;

}  // namespace kit::d3
