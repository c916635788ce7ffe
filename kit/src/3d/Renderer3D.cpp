// Lit 3D triangles: lighting per vertex on the CPU, then one streaming buffer drawn with the camera's
// matrix, fog and alpha test in the shader. Queued triangles wait until something else draws, the
// state they depend on changes, or the frame ends.
#include "3d/Renderer3D.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "3d/State3D.h"
#include "kit/kit.h"
#include "kit/measure.h"
#include "render/GlBatch.h"
#include "render/Renderer.h"

namespace kit::d3 {
namespace {

using render::BlendClass;
using render::gl;

// Interleaved exactly as sent to the GPU, 28 bytes in all. The offsets given in EnsureGpu and the
// shader's locations 0 to 3 must change together with it; `opaque` travels as the fourth component
// of aSpecular.
struct Vertex {
    float x, y, z;
    float u, v;
    std::uint8_t r, g, b, a;
    std::uint8_t sr, sg, sb, opaque;  // specular added after texturing; opaque 255: texel alpha ignored
};

// 49152 vertices, or 16384 whole triangles. It is also the piece size for larger calls, so a piece
// always fits into an empty queue.
constexpr int kMaxVertices = 6 * 8192;             // one batch at most
constexpr int kStreamVertices = 8 * kMaxVertices;  // the GPU buffer, written as a ring

// One program per kind of batch: with the alpha test (texels may be dropped) and without, which
// lets the rasteriser test depth before it shades.
struct Program {
    // 0 means not built, which is how the cleanup in EnsureGpu tells the programs it has to
    // delete.
    GLuint id = 0;
    // GL ignores a uniform set at location -1. Flush3DQueue can therefore set the test rule on
    // both programs, although the one built without ALPHA_TEST does not use it.
    GLint uViewProj = -1, uDepthRow = -1, uTestMode = -1, uTestRef = -1, uFogOn = -1, uFogColor = -1,
          uFogRange = -1, uTex = -1;
};

struct Gpu {
    bool ready = false;
    // Stays set after a failed build, so the shaders are not compiled again on each call;
    // Shutdown3D clears it.
    bool failed = false;
    Program programs[2];  // [1]: with the alpha test
    GLuint vao = 0, vbo = 0;
    int streamOffset = 0;
};

// The waiting batch. Its state fields are taken from the first triangles queued and mean something
// only while `vertices` is not empty; QueueTriangles compares later calls with them.
struct Queue {
    std::vector<Vertex> vertices;
    std::shared_ptr<render::Texture> texture;  // kept alive until drawn
    GLuint textureId = 0;
    BlendClass blend = BlendClass::Alpha;
    bool depthTest = false, depthWrite = false;
    unsigned viewVersion = 0;
    bool alphaTest = false;  // some texel may be dropped: the batch needs the alpha test
};

Gpu g_gpu;
Queue g_queue;
// Overwritten by each LightVertices call, so its contents belong to the current call or piece
// alone. Being global, it keeps its memory between calls.
std::vector<Vertex> g_lit;  // the call's vertices, lit, before they are expanded by the indices
std::vector<Draw3DRecord> g_records;

struct ClipPoint {
    float x, y, z, w;
};
// A vertex of a 3D call for the fill figure: in clip space, on the target, and the planes and edges of
// the target it lies beyond.
struct FillVertex {
    // x and y are set only when the vertex lies within the depth range. Otherwise they may still
    // hold values from an earlier call, since the list is reused, and `code` has a depth bit to
    // say so.
    ClipPoint clip;
    float x = 0, y = 0;
    unsigned code = 0;
};
std::vector<FillVertex> g_fill;  // kept from call to call

// vDepth is the distance along the camera's forward direction, not the depth after projection, so
// the fog range is given in world units.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aSpecular;
uniform mat4 uViewProj;
uniform vec4 uDepthRow;
out vec2 vUv;
out vec4 vColor;
out vec4 vSpecular;
out float vDepth;
void main() {
    gl_Position = uViewProj * vec4(aPos, 1.0);
    vDepth = dot(uDepthRow.xyz, aPos) + uDepthRow.w;
    vUv = aUv;
    vColor = aColor;
    vSpecular = aSpecular;
}
)";

// Alpha test rules as in 2D (1 never ... 8 always); with no rule a texel of alpha 0 is dropped.
const char* kFragmentShaderHead = "#version 330 core\n";
// The test looks at the texel's own alpha, rounded back to 0..255, before the vertex alpha is
// multiplied in: fading a model out does not make its texels drop. Fog mixes by depth: with a
// range of 100 to 300, a depth of 150 gives f = 0.75, three quarters of the lit colour. An empty
// or reversed range becomes a hard step at its start.
const char* kFragmentShaderBody = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vSpecular;
in float vDepth;
uniform sampler2D uTex;
uniform int uTestMode;
uniform float uTestRef;
uniform int uFogOn;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTex, vUv);
    if (vSpecular.a > 0.5) t.a = 1.0;
#ifdef ALPHA_TEST
    float a = floor(t.a * 255.0 + 0.5);
    if (uTestMode >= 1 && uTestMode <= 8) {
        bool pass = uTestMode == 8 || (uTestMode == 2 && a < uTestRef) || (uTestMode == 3 && a == uTestRef) ||
                    (uTestMode == 4 && a <= uTestRef) || (uTestMode == 5 && a > uTestRef) ||
                    (uTestMode == 6 && a != uTestRef) || (uTestMode == 7 && a >= uTestRef);
        if (!pass) discard;
    } else if (a <= 0.0) {
        discard;
    }
#endif
    vec3 c = t.rgb * vColor.rgb + vSpecular.rgb;
    if (uFogOn != 0) {
        float f;
        if (uFogRange.y > uFogRange.x)
            f = clamp((uFogRange.y - vDepth) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
        else
            f = vDepth < uFogRange.x ? 1.0 : 0.0;
        c = mix(uFogColor, c, f);
    }
    fragColor = vec4(c, t.a * vColor.a);
}
)";

bool BuildProgram(bool alphaTest, Program& out) {
    // The #define has to stand between the #version line, which GLSL wants first, and the body,
    // hence three pieces.
    const char* fragment[3] = {kFragmentShaderHead, alphaTest ? "#define ALPHA_TEST\n" : "",
                               kFragmentShaderBody};
    GLuint program = render::LinkProgram(kVertexShader, fragment, 3, "3D ");
    if (program == 0) return false;
    out.id = program;
    out.uViewProj = gl.GetUniformLocation(program, "uViewProj");
    out.uDepthRow = gl.GetUniformLocation(program, "uDepthRow");
    out.uTestMode = gl.GetUniformLocation(program, "uTestMode");
    out.uTestRef = gl.GetUniformLocation(program, "uTestRef");
    out.uFogOn = gl.GetUniformLocation(program, "uFogOn");
    out.uFogColor = gl.GetUniformLocation(program, "uFogColor");
    out.uFogRange = gl.GetUniformLocation(program, "uFogRange");
    out.uTex = gl.GetUniformLocation(program, "uTex");
    // glUniform1i acts on the program in use. The value stays with the program, so texture unit 0
    // is set once here and not at each flush.
    gl.UseProgram(program);
    gl.Uniform1i(out.uTex, 0);
    return true;
}

// Builds the programs and the buffer at the first draw that needs them, then answers from the two
// flags. Everything in this part that draws depends on `ready`.
bool EnsureGpu() {
    if (g_gpu.ready) return true;
    if (g_gpu.failed) return false;
    // If the first build fails the second is not tried; its id is still 0 and the loop below
    // passes over it.
    if (!BuildProgram(false, g_gpu.programs[0]) || !BuildProgram(true, g_gpu.programs[1])) {
        for (Program& p : g_gpu.programs)
            if (p.id) gl.DeleteProgram(p.id);
        g_gpu.programs[0] = g_gpu.programs[1] = Program{};
        g_gpu.failed = true;
        return false;
    }
    // The entries follow the shader's locations in order. The byte groups are normalised, so 255
    // arrives as 1.0, which the shader's `vSpecular.a > 0.5` relies on.
    render::CreateStream(g_gpu.vao, g_gpu.vbo, kStreamVertices, sizeof(Vertex),
                         {{3, GL_FLOAT, false, offsetof(Vertex, x)},
                          {2, GL_FLOAT, false, offsetof(Vertex, u)},
                          {4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, r)},
                          {4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, sr)}});
    g_gpu.streamOffset = 0;
    g_gpu.ready = true;
    g_queue.vertices.reserve(kMaxVertices);
    return true;
}

float Dot(Vec3f a, Vec3f b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vec3f Normalized(Vec3f a) {
    float len = std::sqrt(Dot(a, a));
    // Written as a negation so that a length that is not a number also ends here. A zero normal
    // then gives no diffuse or specular light, only emissive and ambient.
    if (!(len > 0.0f)) return {0.0f, 0.0f, 0.0f};
    return {a.x / len, a.y / len, a.z / len};
}

std::uint8_t ToByte(float v) {
    // Catches negative values and NaN; with the next check it keeps the cast in range, as
    // converting an out-of-range float is undefined. 0.5 becomes 128.
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 255;
    return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
}

// Lights every vertex of the call once, in world space.
void LightVertices(const TriangleSource& src, const Lighting& lit, bool untextured, bool opaque, float u0,
                   float v0, float du, float dv) {
    const Settings& st = Current();
    const SurfaceMaterial& m = lit.material;
    // The light constant points the way the light travels; the dot products need the direction
    // towards it.
    const Vec3f toLight{-kLightDirection.x, -kLightDirection.y, -kLightDirection.z};
    const Vec3f eye = st.camera.position;
    render::Color mod = render::ModulatedColor(255, 255, 255);
    const float tintR = mod.r / 255.0f, tintG = mod.g / 255.0f, tintB = mod.b / 255.0f,
                strength = mod.a / 255.0f;
    // Untextured triangles sample a white texel of the atlas, so the same shader serves them and
    // the texture factor is 1.
    float whiteU = 0.0f, whiteV = 0.0f;
    if (untextured) render::WhiteTexture(whiteU, whiteV);

    g_lit.resize(static_cast<size_t>(src.vertexCount));
    for (int i = 0; i < src.vertexCount; i++) {
        const LitVertex3D& in = src.vertices[i];
        Vec3f p = in.pos, n = in.norm;
        // Without a world matrix the positions and normals are taken to be in world space already.
        if (src.world != nullptr) {
            p = TransformPoint(p, *src.world);
            n = TransformDirection(n, src.normals ? *src.normals : *src.world);
        }
        // Needed after the transform, since a matrix with scale changes the normal's length and
        // with it the brightness.
        n = Normalized(n);
        float dr, dg, db, da;
        // The vertex colour replaces the material's diffuse colour and its alpha; ambient and
        // emissive come from the material either way.
        if (lit.vertexDiffuse) {
            dr = in.dif.r / 255.0f, dg = in.dif.g / 255.0f, db = in.dif.b / 255.0f, da = in.dif.a / 255.0f;
        } else {
            dr = m.diffuse.r, dg = m.diffuse.g, db = m.diffuse.b, da = m.diffuse.a;
        }
        // Surfaces turned away from the light get 0 rather than a negative amount that would
        // darken the ambient part.
        float ndl = std::max(0.0f, Dot(n, toLight));
        float r = m.emissive.r + m.ambient.r * kLightAmbient + dr * kLightDiffuse * ndl;
        float g = m.emissive.g + m.ambient.g * kLightAmbient + dg * kLightDiffuse * ndl;
        float b = m.emissive.b + m.ambient.b * kLightAmbient + db * kLightDiffuse * ndl;
        float sr = 0.0f, sg = 0.0f, sb = 0.0f;
        float ssr, ssg, ssb;
        if (lit.vertexSpecular) {
            ssr = in.spc.r / 255.0f, ssg = in.spc.g / 255.0f, ssb = in.spc.b / 255.0f;
        } else {
            ssr = m.specular.r, ssg = m.specular.g, ssb = m.specular.b;
        }
        // No highlight on the side away from the light, even where the half vector would still
        // give one; it also saves the roots and the power for materials without specular.
        if ((ssr > 0.0f || ssg > 0.0f || ssb > 0.0f) && ndl > 0.0f) {
            Vec3f toEye = Normalized({eye.x - p.x, eye.y - p.y, eye.z - p.z});
            // The direction halfway between light and eye: the closer the normal is to it, the
            // stronger the highlight.
            Vec3f half = Normalized({toLight.x + toEye.x, toLight.y + toEye.y, toLight.z + toEye.z});
            float ndh = std::max(0.0f, Dot(n, half));
            // With a power of 0 or less the highlight does not fall off and covers the whole lit
            // side evenly.
            float s = (m.power > 0.0f ? std::pow(ndh, m.power) : 1.0f) * kLightSpecular;
            sr = ssr * s, sg = ssg * s, sb = ssb * s;
        }
        Vertex& out = g_lit[static_cast<size_t>(i)];
        out.x = p.x, out.y = p.y, out.z = p.z;
        if (untextured) {
            out.u = whiteU, out.v = whiteV;
        } else {
            out.u = u0 + in.u * du, out.v = v0 + in.v * dv;
        }
        // The light is cut to 1 before the tint, so an overlit vertex still darkens fully: a sum
        // of 1.6 with a tint of 0.5 gives 0.5 (byte 128), not 0.8.
        out.r = ToByte(std::min(r, 1.0f) * tintR);
        out.g = ToByte(std::min(g, 1.0f) * tintG);
        out.b = ToByte(std::min(b, 1.0f) * tintB);
        out.a = ToByte(da * strength);
        out.sr = ToByte(std::min(sr, 1.0f) * tintR);
        out.sg = ToByte(std::min(sg, 1.0f) * tintG);
        out.sb = ToByte(std::min(sb, 1.0f) * tintB);
        out.opaque = opaque ? 255 : 0;
    }
}

void SetDepthState(bool test, bool write, bool hasDepth) {
    // With neither test nor write, or with no depth buffer on the target, depth is switched off
    // altogether.
    if (!hasDepth || (!test && !write)) {
        gl.Disable(GL_DEPTH_TEST);
        return;
    }
    gl.Enable(GL_DEPTH_TEST);
    // GL writes no depth while GL_DEPTH_TEST is disabled. Writing without testing therefore keeps
    // it enabled with a comparison that passes everything.
    gl.DepthFunc(test ? GL_LEQUAL : GL_ALWAYS);
    gl.DepthMask(write ? GL_TRUE : GL_FALSE);
    if (write) render::NoteScreenDepthWrite();
}

}  // namespace

// Keeps the part of a clip-space polygon where `sign` * z <= w: the near plane (sign -1) or the far
// plane (sign 1). Returns the corners written to `out`.
int ClipToDepthPlane(const ClipPoint* in, int corners, ClipPoint* out, float sign) {
    // Walks the edges of the polygon: a corner inside is kept, and an edge that changes sides adds
    // the point where it meets the plane. `out` must not be `in` and needs room for two points per
    // corner.
    int written = 0;
    for (int i = 0; i < corners; i++) {
        const ClipPoint& a = in[i];
        const ClipPoint& b = in[(i + 1) % corners];
        float da = a.w - sign * a.z, db = b.w - sign * b.z;
        if (da >= 0) out[written++] = a;
        if ((da >= 0) != (db >= 0)) {
            // da and db lie on different sides, so the divisor is not 0. For the near plane, from
            // z = -2, w = 1 (da = -1) to z = 0, w = 3 (db = 3), t is 0.25 and the new point has z
            // = -1.5, w = 1.5, exactly on the plane.
            float t = da / (da - db);
            out[written++] = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                              a.w + (b.w - a.w) * t};
        }
    }
    return written;
}

// Adds the screen area of the call's triangles to the frame's fill figure: each triangle is cut to the
// camera's depth range as the GPU clips it, then projected and measured on the draw target. The same
// on every backend; depth and alpha tests are not considered. Each vertex is projected once and marked
// by the planes and window edges it lies beyond, so that only triangles across an edge are cut.
void CountFill(const TriangleSource& src) {
    float x0, y0, x1, y1;
    if (!FillCounting() || !render::FillWindow(x0, y0, x1, y1)) return;
    int width = 0, height = 0;
    render::DrawTargetSize(width, height);
    const Mat4f vp = ViewProjection(width, height);
    const Mat4f all = src.world != nullptr ? MultiplyMatrices(*src.world, vp) : vp;  // one product a call
    const auto& m = all.m;
    const float halfW = 0.5f * static_cast<float>(width), halfH = 0.5f * static_cast<float>(height);
    // One bit per plane or edge, so that a triangle's three codes can be combined with & and |.
    // kDepth is the mask of kNear and kFar.
    enum : unsigned { kNear = 1, kFar = 2, kDepth = 3, kLeft = 4, kRight = 8, kTop = 16, kBottom = 32 };
    g_fill.resize(static_cast<size_t>(src.vertexCount));
    for (int i = 0; i < src.vertexCount; i++) {
        const Vec3f p = src.vertices[i].pos;
        FillVertex& f = g_fill[static_cast<size_t>(i)];
        f.clip = {p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0] + m[3][0],
                  p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1] + m[3][1],
                  p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2] + m[3][2],
                  p.x * m[0][3] + p.y * m[1][3] + p.z * m[2][3] + m[3][3]};
        f.code = (f.clip.z < -f.clip.w ? kNear : 0u) | (f.clip.z > f.clip.w ? kFar : 0u);
        // Window edges are marked only for vertices within the depth range; dividing by w has no
        // useful meaning for the others.
        if (f.code == 0 && f.clip.w > 0) {
            f.x = (f.clip.x / f.clip.w + 1.0f) * halfW;
            f.y = (f.clip.y / f.clip.w + 1.0f) * halfH;
            f.code = (f.x < x0 ? kLeft : 0u) | (f.x > x1 ? kRight : 0u) | (f.y < y0 ? kTop : 0u) |
                     (f.y > y1 ? kBottom : 0u);
        } else if (f.code == 0) {
            f.code = kNear;  // not a number or on the eye: cut by the planes below
        }
    }
    // Sum of doubled areas, halved once at the end; double, so that many small triangles still add
    // up.
    double twice = 0;
    for (int t = 0; t < src.triangleCount; t++) {
        const FillVertex* v[3];
        for (int k = 0; k < 3; k++) {
            int i = t * 3 + k;
            size_t index = src.indices16   ? src.indices16[i]
                           : src.indices32 ? src.indices32[i]
                                           : static_cast<size_t>(i);
            v[k] = &g_fill[index];
        }
        // Codes 4, 20 and 36 share the left bit (4), so the triangle is skipped. Codes 4, 16 and 0
        // share nothing but are not all 0, so it has to be cut.
        const unsigned every = v[0]->code & v[1]->code & v[2]->code,
                       any = v[0]->code | v[1]->code | v[2]->code;
        if (every != 0) continue;  // wholly beyond one plane or edge
        if (any == 0) {
            // The cross product of two sides is twice the area; the absolute value makes both
            // windings count. (0,0), (10,0), (0,6) adds 60, for an area of 30.
            twice +=
                std::abs((static_cast<double>(v[1]->x) - v[0]->x) * (static_cast<double>(v[2]->y) - v[0]->y) -
                         (static_cast<double>(v[2]->x) - v[0]->x) * (static_cast<double>(v[1]->y) - v[0]->y));
            continue;
        }
        // All three corners are within the depth range, so their projected positions are valid and
        // only the window edges matter.
        if ((any & kDepth) == 0) {
            const float xy[6] = {v[0]->x, v[0]->y, v[1]->x, v[1]->y, v[2]->x, v[2]->y};
            render::CountFill(xy, 3);
            continue;
        }
        // Each corner gives at most two, whatever the numbers (a finite triangle cut by both planes has at
        // most five corners).
        ClipPoint a[12] = {v[0]->clip, v[1]->clip, v[2]->clip}, b[12];
        // The near cut goes from `a` to `b`, the far cut back into `a`, whose first contents are
        // no longer needed.
        int n = ClipToDepthPlane(a, 3, b, -1.0f);
        n = ClipToDepthPlane(b, n, a, 1.0f);
        if (n < 3) continue;
        float xy[2 * 12];
        for (int k = 0; k < n; k++) {
            xy[2 * k] = (a[k].x / a[k].w + 1.0f) * halfW;
            xy[2 * k + 1] = (a[k].y / a[k].w + 1.0f) * halfH;
        }
        render::CountFill(xy, n);
    }
    render::AddFill(twice * 0.5);
}

void Flush3DQueue();
int QueueTriangles(const TriangleSource& src, const Lighting& lighting, int image, int trans);

// A negative image means untextured; a missing one gives -1, and an empty call 0. Indices are not
// checked here or below, so the caller must have done it. The fill is counted here and not in
// QueueTriangles, which calls itself for large calls, and before it, so that the figure does not
// depend on GL.
int SubmitTriangles(const TriangleSource& src, const Lighting& lighting, int image, int trans) {
    if (src.vertices == nullptr || src.vertexCount <= 0 || src.triangleCount <= 0) return 0;
    if (image >= 0 && render::FindImage(image) == nullptr) return -1;
    CountFill(src);
    return QueueTriangles(src, lighting, image, trans);
}

// The GPU part of SubmitTriangles.
int QueueTriangles(const TriangleSource& src, const Lighting& lighting, int image, int trans) {
    std::shared_ptr<render::Texture> texture;
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
    bool untextured = image < 0;
    if (!untextured) texture = render::ImageTexture(image, u0, v0, u1, v1);
    // Without GL, or when the programs could not be built, the call still counts as a success and
    // draws nothing.
    if (!render::UsingGl() || !EnsureGpu()) return 0;
    GLuint textureId = untextured ? render::AtlasTexture() : (texture ? texture->id : 0);
    if (textureId == 0) return 0;

    const Settings& st = Current();
    BlendClass blend = render::BlendClassOf(render::BlendMode());
    int count = src.triangleCount * 3;
    if (count > kMaxVertices) {
        // A call larger than one batch goes in pieces of whole triangles.
        TriangleSource part = src;
        // 40000 triangles go as 16384, 16384 and 7232. Each piece fits one batch, so the inner
        // call does not split again.
        int done = 0;
        while (done < src.triangleCount) {
            int n = std::min(kMaxVertices / 3, src.triangleCount - done);
            part.triangleCount = n;
            // Indices refer to the whole vertex array, so an indexed piece keeps all the vertices
            // and lights them again. Without indices the vertex pointer moves on instead, and each
            // piece lights only its own.
            part.indices16 = src.indices16 ? src.indices16 + done * 3 : nullptr;
            part.indices32 = src.indices32 ? src.indices32 + done * 3 : nullptr;
            if (!src.indices16 && !src.indices32) {
                part.vertices = src.vertices + done * 3;
                part.vertexCount = n * 3;
            }
            QueueTriangles(part, lighting, image, trans);
            done += n;
        }
        return 0;
    }
    // One batch has one texture, blend, depth state and view. The alpha test is left out on
    // purpose: a difference there is merged below rather than splitting the batch.
    if (!g_queue.vertices.empty() &&
        (textureId != g_queue.textureId || blend != g_queue.blend || st.depthTest != g_queue.depthTest ||
         st.depthWrite != g_queue.depthWrite || st.viewVersion != g_queue.viewVersion ||
         static_cast<int>(g_queue.vertices.size()) + count > kMaxVertices)) {
        Flush3DQueue();
    }
    LightVertices(src, lighting, untextured, trans == 0, u0, v0, u1 - u0, v1 - v0);
    // Without a rule, only texels that may be transparent need the test.
    int testMode = -1, testRef = 0;
    render::CurrentAlphaTest(testMode, testRef);
    // With trans 0 the shader sets the texel alpha to 1, so there is nothing to drop even if the
    // texture has transparent texels.
    bool opaqueTexels = untextured || trans == 0 || (texture && texture->opaque);
    bool alphaTest = testMode != -1 || !opaqueTexels;
    if (g_queue.vertices.empty()) {
        g_queue.alphaTest = alphaTest;
        render::Note3DQueued();
        g_queue.texture = texture;
        g_queue.textureId = textureId;
        g_queue.blend = blend;
        g_queue.depthTest = st.depthTest;
        g_queue.depthWrite = st.depthWrite;
        g_queue.viewVersion = st.viewVersion;
    } else {
        // One part that needs the test puts the whole batch on the testing program. Opaque texels
        // pass it when no rule is set, so the parts that did not need it look the same.
        g_queue.alphaTest = g_queue.alphaTest || alphaTest;
    }
    for (int i = 0; i < count; i++) {
        size_t index = src.indices16   ? src.indices16[i]
                       : src.indices32 ? src.indices32[i]
                                       : static_cast<size_t>(i);
        g_queue.vertices.push_back(g_lit[index]);
    }
    return 0;
}

void Flush3DQueue() {
    if (g_queue.vertices.empty()) return;
    // Nothing can be drawn, so the triangles are dropped and the texture is let go rather than
    // held for good.
    if (!render::UsingGl() || !g_gpu.ready) {
        g_queue.vertices.clear();
        g_queue.texture.reset();
        return;
    }
    // Binds the target, viewport, clip and sampler (and draws any 2D still queued).
    render::BeginForeignBatch();
    int width = 0, height = 0;
    bool hasDepth = false;
    render::CurrentTarget(width, height, hasDepth);
    int testMode = -1, testRef = 0;
    render::CurrentAlphaTest(testMode, testRef);
    // Camera, fog and the alpha rule are read now and not from the queue, so the waiting triangles
    // must be flushed before any of these change.
    const Settings& st = Current();

    const Program& p = g_gpu.programs[g_queue.alphaTest ? 1 : 0];
    gl.UseProgram(p.id);
    gl.BindVertexArray(g_gpu.vao);
    gl.BindBuffer(GL_ARRAY_BUFFER, g_gpu.vbo);
    Mat4f vp = ViewProjection(width, height);
    // The matrices are stored by rows for row vectors (see the sums in CountFill). Read by GL as
    // columns without transposing, they suit the shader's matrix * vector order.
    gl.UniformMatrix4fv(p.uViewProj, 1, GL_FALSE, &vp.m[0][0]);
    const Camera& c = st.camera;
    // dot(forward, p) - dot(forward, position) as one row. A camera at z = -10 looking along +z
    // gives w = 10, so a point at z = 5 has depth 15.
    gl.Uniform4f(p.uDepthRow, c.forward.x, c.forward.y, c.forward.z,
                 -(c.forward.x * c.position.x + c.forward.y * c.position.y + c.forward.z * c.position.z));
    gl.Uniform1i(p.uTestMode, testMode);
    gl.Uniform1f(p.uTestRef, static_cast<float>(testRef));
    gl.Uniform1i(p.uFogOn, st.fog.enabled ? 1 : 0);
    gl.Uniform3f(p.uFogColor, st.fog.r / 255.0f, st.fog.g / 255.0f, st.fog.b / 255.0f);
    gl.Uniform2f(p.uFogRange, st.fog.start, st.fog.end);

    render::ApplyBlend(g_queue.blend);
    SetDepthState(g_queue.depthTest, g_queue.depthWrite, hasDepth);
    gl.BindTexture(GL_TEXTURE_2D, g_queue.textureId);

    render::StreamTriangles(g_gpu.streamOffset, kStreamVertices, g_queue.vertices.data(),
                            static_cast<int>(g_queue.vertices.size()), sizeof(Vertex));
    render::CountBatch();

    // 2D never tests or writes depth.
    gl.Disable(GL_DEPTH_TEST);
    // Clearing depth obeys the mask too, so it must not be left off after a batch that did not
    // write depth.
    gl.DepthMask(GL_TRUE);
    // Keeps the reserved memory for the next batch; an empty list is also what marks the queue as
    // having no state.
    g_queue.vertices.clear();
    g_queue.texture.reset();
}

// Logs a call twice when recording is on: in full in the 3D list, and as a short entry with x and
// y through render::Record. It touches no GL, so calls are recorded even where nothing can be
// drawn.
void Record3D(const char* op, int handle, int vertexCount, int triangleCount, int trans, float x, float y,
              const LitVertex3D* vertices) {
    if (!render::Recording()) return;
    const Settings& st = Current();
    Draw3DRecord r{};
    r.op = op;
    r.handle = handle;
    r.vertexCount = vertexCount;
    r.triangleCount = triangleCount;
    r.trans = trans;
    r.depthTest = st.depthTest;
    r.depthWrite = st.depthWrite;
    r.fog = st.fog.enabled;
    r.filter = render::CurrentSamplingFilter();
    render::CurrentAlphaTest(r.alphaTestMode, r.alphaTestRef);
    r.material = st.material;
    // Copied, so the record stays valid when the caller reuses its array after the call.
    if (vertices != nullptr) r.vertices.assign(vertices, vertices + vertexCount);
    g_records.push_back(std::move(r));
    render::Record(op, handle, x, y);
}

}  // namespace kit::d3

namespace kit::render {

void Flush3D() { d3::Flush3DQueue(); }

// Needs the GL context to be current still, if anything was built. Triangles still waiting are
// dropped, not drawn.
void Shutdown3D() {
    using d3::g_gpu;
    d3::g_queue.vertices.clear();
    d3::g_queue.texture.reset();
    if (g_gpu.ready) {
        gl.DeleteBuffers(1, &g_gpu.vbo);
        gl.DeleteVertexArrays(1, &g_gpu.vao);
        for (const d3::Program& p : g_gpu.programs) gl.DeleteProgram(p.id);
    }
    // Also clears `failed`, so a later start tries to build the programs again.
    g_gpu = d3::Gpu{};
}

}  // namespace kit::render

namespace kit {
// Refers to the live list: later recorded calls add to it and ClearDraw3DRecords empties it, so
// copy what must outlast them.
const std::vector<Draw3DRecord>& Draw3DRecords() { return d3::g_records; }
void ClearDraw3DRecords() { d3::g_records.clear(); }
}  // namespace kit

int DrawIndexedTriangles3D(const LitVertex3D* vertices, int vertexCount, const std::uint16_t* indices,
                           int triangleCount, int image, int trans) {
    using namespace kit::d3;
    if (vertices == nullptr || indices == nullptr || vertexCount <= 0 || triangleCount <= 0) return -1;
    // Every index is checked before anything else uses it, because the lighting and fill code
    // index their lists without looking.
    for (int i = 0; i < triangleCount * 3; i++)
        if (indices[i] >= vertexCount) return -1;
    // 0 is refused, a positive handle must exist, and a negative one draws untextured.
    if (image == 0 || (image > 0 && kit::render::FindImage(image) == nullptr)) return -1;
    // After the checks and before drawing: a refused call leaves no record.
    Record3D("DrawIndexedTriangles3D", image, vertexCount, triangleCount, trans, vertices[0].pos.x,
             vertices[0].pos.y, vertices);
    const Settings& st = Current();
    TriangleSource src;
    src.vertices = vertices;
    src.vertexCount = vertexCount;
    src.indices16 = indices;
    src.triangleCount = triangleCount;
    return SubmitTriangles(src, {st.material, st.vertexDiffuse, st.vertexSpecular}, image, trans);
}
