// 3D drawing: value types and matrices, camera, fog, lit triangles and models.
//
// Conventions. Left-handed world: +x right, +y up, +z into the screen. Matrices are for row
// vectors (a point is transformed as p x M) with the translation in the fourth row;
// MultiplyMatrices(a, b) = a x b applies a first. RotZ(a) takes +x towards +y for a positive angle:
//   RotX(a) = [[1, 0, 0], [0, c, s], [0, -s, c]]
//   RotY(a) = [[c, 0, -s], [0, 1, 0], [s, 0, c]]
//   RotZ(a) = [[c, s, 0], [-s, c, 0], [0, 0, 1]]
// Triangles are never culled. Depth compare is less-or-equal. 2D drawing never reads or writes
// depth; ClearDrawTarget clears colour and depth.
//
// The kit's choices (what a program finds before it sets anything):
// - Projection: perspective with a vertical field of view of 60 degrees over the virtual screen's
//   height (960 pixels: a focal length of 480 / tan(30 deg) = 831.38 pixels), square pixels. The
//   view centre is the screen pixel the camera's axis passes through.
// - Start-up camera: position (640, 480, -831.38) looking at (640, 480, 0) with +y up (angles
//   V, H, T all 0), view centre (640, 480), clip range near 10, far 10000. So the plane z = 0
//   shows 1280 x 960 world units across the screen.
// - Camera angles: V pitch (positive looks down), H yaw (positive turns right, towards +x),
//   T roll (positive lifts the camera's right side: the picture turns clockwise). The frame is
//   RotZ(T) x RotX(V) x RotY(H): it looks along (cos V sin H, -sin V, cos V cos H).
//   PlaceCameraLookAt keeps +y up (T reads back 0); its V and H read back so that placing the camera
//   by those angles gives the same view. After PlaceCameraByAngles the target reads back on the
//   new axis at the distance the target had before (1 when that was 0).
// - Fog: off, colour (0, 0, 0), range 0 to 10000. Linear in the view depth z (distance along the
//   camera's axis): f = clamp((end - z) / (end - start), 0, 1); colour = f x colour + (1 - f) x fog
//   colour; alpha is kept. With end <= start, everything at or beyond start is fog colour.
// - Light: one directional light travelling into the scene, direction (0, 0, 1), diffuse
//   (1, 1, 1), specular (1, 1, 1), ambient (0.5, 0.5, 0.5); global ambient (0, 0, 0). A quad
//   facing the camera (normal (0, 0, -1)) is fully lit. Per vertex:
//     colour = clamp(emissive + ambient x 0.5 + diffuse x max(0, N . -L)), alpha = diffuse alpha,
//     specular = specular x pow(max(0, N . H), power) (H halfway between -L and the eye direction),
//   then colour x texel + specular, then fog.
// - Material at start-up: diffuse (1, 1, 1, 1), ambient, specular and emissive (0, 0, 0, 0),
//   power 20. Vertex colours off (UseVertexDiffuse(0), UseVertexSpecular(0)): the material counts.
// - Depth test and depth write off at start-up. Only the virtual screen has a depth buffer: 3D drawn
//   into a render-target image is neither depth tested nor written.
// - Queued triangles keep the camera and fog they were drawn with: changing either draws them first.
// - Alpha: `trans` 1 uses the texel's alpha, 0 draws the texels opaque. The kit's blend rule, its
//   strength and the draw tint apply as in 2D. Alpha test: SetAlphaTestRule applies to 3D too, on
//   the texel's alpha (0..255); with the default rule (-1, 0) a 3D texel of alpha 0 is discarded
//   (no colour, no depth) and 2D tests nothing.
// - Images: -5 (and any negative handle) draws untextured in the lit colour; 0 or a freed handle
//   draws nothing.
// - Models: Metasequoia text files (.mqo). The file's z axis is turned over into ours (its front
//   view faces our start-up camera); faces of 3 or 4 points are drawn, lines skipped; hidden
//   objects (visible 0) are skipped; a material's texture is read relative to the model's folder
//   and a missing one draws untextured (a name that climbs out of that folder keeps only its file
//   name). Faces are clockwise seen from their front; "shading 1" objects share normals between
//   faces meeting at less than their "facet" angle, "shading 0" ones are flat. A material lights
//   as diffuse = col x dif (alpha col a), ambient = col x amb, emissive = col x emi, specular =
//   spc, with its power; texels keep their alpha. A new model stands at (0, 0, 0), unturned,
//   scale 1; its world matrix is Scale x RotZ x RotY x RotX x Translate, as the sprites.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct Vec3f {
    float x, y, z;
};

// Row-vector matrix: m[row][column]; the translation is m[3][0..2].
struct Mat4f {
    float m[4][4];
};

// Material colour, each channel 0..1.
struct ColorF4 {
    float r, g, b, a;
};

// Vertex colour as stored in a LitVertex3D: b, g, r, a bytes.
struct ColorB4 {
    std::uint8_t b, g, r, a;
};

// The 3D vertex: world position, normal, diffuse and specular colours, texture coordinates
// (su, sv are carried and not used).
struct LitVertex3D {
    Vec3f pos;
    Vec3f norm;
    ColorB4 dif;
    ColorB4 spc;
    float u, v;
    float su, sv;
};
static_assert(sizeof(LitVertex3D) == 48, "LitVertex3D is 48 bytes");

// The four material colours and the specular power, as SetSurfaceMaterial takes them.
struct SurfaceMaterial {
    ColorF4 diffuse;
    ColorF4 ambient;
    ColorF4 specular;
    ColorF4 emissive;
    float power;
};

constexpr int IMAGE_UNTEXTURED = -5;  // DrawIndexedTriangles3D: no texture

// Matrices.
Mat4f MakeIdentityMatrix();
Mat4f MakeTranslationMatrix(Vec3f offset);
Mat4f MakeRotationMatrixX(float angle);
Mat4f MakeRotationMatrixY(float angle);
Mat4f MakeRotationMatrixZ(float angle);
Mat4f MakeScaleMatrix(Vec3f scale);
Mat4f MultiplyMatrices(const Mat4f& a, const Mat4f& b);  // a x b
Vec3f TransformPoint(Vec3f p, const Mat4f& m);           // p x m with w = 1
Vec3f TransformDirection(Vec3f d, const Mat4f& m);       // d x m without the translation

// Colours. Byte channels are clamped to 0..255.
ColorB4 MakeByteColor(int r, int g, int b, int a);
ColorF4 MakeFloatColor(float r, float g, float b, float a);

// Depth flags of 3D drawing (0 off, 1 on).
int UseDepthTest3D(int enable);
int UseDepthWrite3D(int enable);

// Camera.
int SetCameraClipRange(float nearZ, float farZ);
int SetCameraViewCenter(float x, float y);            // screen pixels
int PlaceCameraLookAt(Vec3f position, Vec3f target);  // +y up
int PlaceCameraByAngles(Vec3f position, float v, float h, float t);
float ReadCameraNear();
float ReadCameraFar();
Vec3f ReadCameraViewCenter();  // z is 0
Vec3f ReadCameraPosition();
Vec3f ReadCameraTarget();
float ReadCameraAngleV();
float ReadCameraAngleH();
float ReadCameraAngleT();

// Fog.
int EnableFog(int enable);
int SetFogRgb(int r, int g, int b);  // clamped to 0..255
int SetFogRange(float start, float end);
int ReadFogEnabled();
int ReadFogRgb(int* r, int* g, int* b);
int ReadFogRange(float* start, float* end);

// Lighting material of the triangles drawn next.
int SetSurfaceMaterial(ColorF4 diffuse, ColorF4 ambient, ColorF4 specular, ColorF4 emissive, float power);
int SetSurfaceMaterial(const SurfaceMaterial& material);
int UseVertexDiffuse(int enable);   // 1: the vertices' diffuse colour replaces the material's
int UseVertexSpecular(int enable);  // 1: the vertices' specular colour replaces the material's

// World-space triangles: `triangleCount` x 3 indices into `vertices`. Indices outside the vertices
// end the call (nothing drawn, -1).
int DrawIndexedTriangles3D(const LitVertex3D* vertices, int vertexCount, const std::uint16_t* indices,
                           int triangleCount, int image, int trans);

// Models. A copy shares the loaded data and has its own position, rotation and scale; the data
// lives until the last handle that uses it is freed.
int LoadModelToHandle(const char* path);  // -1 on failure (one line of debug text says why)
int CopyModelHandle(int model);           // -1 on failure
int FreeModelHandle(int model);
int SetModelPosition(int model, Vec3f position);
int SetModelRotation(int model, Vec3f angles);  // radians about x, y, z
int SetModelScale(int model, Vec3f scale);
int DrawModelHandle(int model);

namespace kit {

// Puts every 3D setting back to the start-up choices above (the renderer's start, and so
// InitializeKit, does this).
void Reset3DState();

// The camera's matrices: world to view, and view to the virtual screen (clip space).
Mat4f CameraViewMatrix();
Mat4f CameraProjectionMatrix();
// Where a world point lands on the virtual screen, in pixels from the top-left corner, and its view
// depth; false when it is behind the camera.
bool ProjectToScreen(Vec3f world, float& x, float& y, float& depth);

// The kit's state of 3D drawing, read back for tests.
bool DepthTest3DEnabled();
bool DepthWrite3DEnabled();
SurfaceMaterial CurrentSurfaceMaterial();
bool VertexDiffuseUsed();
bool VertexSpecularUsed();

// 3D calls recorded by the null backend while draw recording is on (kit::SetDrawRecording); each
// also appears in kit::DrawRecords with its image (models: the model handle).
struct Draw3DRecord {
    const char* op;  // "DrawIndexedTriangles3D" or "DrawModelHandle"
    int handle;      // image or model
    int vertexCount, triangleCount;
    int trans;
    bool depthTest, depthWrite, fog;
    int filter;                         // sampling filter of the call: 0 nearest, 1 bilinear
    int alphaTestMode, alphaTestRef;    // the alpha-test rule of the call ((-1, 0): none)
    SurfaceMaterial material;           // the material the call was lit with
    std::vector<LitVertex3D> vertices;  // DrawIndexedTriangles3D: the vertices passed (world space)
};
const std::vector<Draw3DRecord>& Draw3DRecords();
void ClearDraw3DRecords();

// What a loaded model holds.
struct ModelMaterialInfo {
    std::string name;
    ColorF4 color;  // the material's own colour
    float diffuse, ambient, emissive, specular, power;
    std::string texture;  // file name as written in the model (cp932); empty when none
    int image;            // its loaded image, -1 when none or missing
};
struct ModelInfo {
    int objects;    // objects drawn (hidden ones not counted)
    int vertices;   // vertices of those objects
    int triangles;  // triangles drawn (a quad counts two)
    std::vector<ModelMaterialInfo> materials;
    Vec3f position, rotation, scale;  // of this handle
};
bool ReadModelInfo(int model, ModelInfo& info);
int LiveModelHandles();     // handles not freed
int LiveModelDataBlocks();  // loaded models whose data is still held

}  // namespace kit
