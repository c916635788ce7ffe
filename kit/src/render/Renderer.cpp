// Draw state, batching, draw targets, the virtual screen and its presentation.
#include "render/Renderer.h"

#include <malloc.h>
#include <png.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "internal/Hooks.h"
#include "render/GlBatch.h"
#include "kit/kit.h"
#include "kit/measure.h"

namespace kit::render {
namespace {

constexpr int kMaxVertices = 6 * 8192;             // one batch at most
constexpr int kStreamVertices = 8 * kMaxVertices;  // the GPU buffer, written as a ring
constexpr int kAtlasSize = 1024;
constexpr int kWhiteSize = 4;  // white block in the atlas corner

// The settings the draw calls set, each at its start-up choice: ResetDrawState puts back the whole of it,
// so a setting added here starts from its choice in every kit session.
struct DrawState {
    int blendMode = BLEND_NONE, blendStrength = 255;
    int tintR = 255, tintG = 255, tintB = 255;
    int filter = 0;  // 0 nearest pixel, 1 bilinear
    int alphaTestMode = -1, alphaTestRef = 0;
    bool clipOn = false;
    int clipX1 = 0, clipY1 = 0, clipX2 = 0, clipY2 = 0;
    int target = DRAW_TARGET_SCREEN;
};

struct State {
    bool started = false;
    bool useGl = false;
    unsigned generation = 1;  // bumped at shutdown: textures of an old context are not deleted
    int screenW = 1280, screenH = 960;

    DrawState draw;

    // Records of the null backend.
    bool recording = false;
    std::vector<DrawRecord> records;

    // Images (handle = index + 1; handles are never reused, so a freed handle stays dead).
    std::vector<Image> images;

    // GL objects.
    // The 2D program without (0) and with (1) the alpha test.
    struct Program {
        GLuint id = 0;
        GLint uScale = -1, uTestMode = -1, uTestRef = -1, uTex = -1;
    } programs[2];
    GLuint vao = 0, vbo = 0, samplers[2] = {0, 0};
    std::shared_ptr<Texture> screen;
    GLuint screenDepth = 0;
    std::shared_ptr<Texture> atlas;
    int atlasX = kWhiteSize, atlasY = 0, atlasRowH = kWhiteSize;
    unsigned atlasGeneration = 1;

    // Batch.
    std::vector<Vertex> vertices;
    GLuint batchTexture = 0;
    BlendClass batchBlend = BlendClass::Alpha;
    // The sampling filter of the queued vertices, when any of them can tell filters apart (the white
    // texel cannot): a filter switch around untextured shapes does not end the batch.
    int batchFilter = 0;
    bool batchFilterMatters = false;
    bool batchOpaque = true;  // every queued vertex writes alpha 1: blending would return the source
    int boundFilter = -1;     // the sampler bound to unit 0 (-1: unknown)
    bool stateDirty = true;   // target, clip or alpha test changed since the last draw
    int batchesThisFrame = 0, batchesLastFrame = 0;
    double fillThisFrame = 0;        // pixels covered by the draws of the frame being drawn
    bool countFill = false;          // the fill figure is being measured
    int streamOffset = 0;            // next free vertex of the GPU buffer
    bool queued3D = false;           // the 3D layer holds vertices
    bool screenDepthWritten = true;  // the screen's depth buffer may differ from its cleared value

    // At process exit the context may be gone already: textures released now must not call GL.
    ~State() { started = false; }
};

State s;

const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aOpaque;
uniform vec2 uScale;
out vec2 vUv;
out vec4 vColor;
out float vOpaque;
void main() {
    gl_Position = vec4(aPos * uScale - 1.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
    vOpaque = aOpaque;
}
)";

// Alpha test rules: 1 never, 2 less, 3 equal, 4 less or equal, 5 greater, 6 not equal,
// 7 greater or equal, 8 always; anything else is off. The shader is built twice, with and without the
// test, so fragments pay for the test only while a rule is set.
const char* kFragmentShaderHead = R"(#version 330 core
)";
const char* kFragmentShaderBody = R"(
in vec2 vUv;
in vec4 vColor;
in float vOpaque;
uniform sampler2D uTex;
uniform int uTestMode;
uniform float uTestRef;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTex, vUv);
    if (vOpaque > 0.5) t.a = 1.0;
#ifdef ALPHA_TEST
    float a = floor(t.a * 255.0 + 0.5);
    bool pass = uTestMode == 8 || (uTestMode == 2 && a < uTestRef) || (uTestMode == 3 && a == uTestRef) ||
                (uTestMode == 4 && a <= uTestRef) || (uTestMode == 5 && a > uTestRef) ||
                (uTestMode == 6 && a != uTestRef) || (uTestMode == 7 && a >= uTestRef);
    if (!pass) discard;
#endif
    fragColor = vec4(t.rgb * vColor.rgb, t.a * vColor.a);
}
)";

// The software GL driver allocates its scene memory anew every frame. By default the C library gives
// large blocks back to the kernel at once (and trims the heap), so the same pages fault in again on
// the next frame. Keep large blocks on the heap and the heap from shrinking: the memory is reused.
void KeepHeapBetweenFrames() {
    static bool done = false;
    if (done) return;
    done = true;
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
}

// Builds the 2D program, with or without the alpha test.
bool BuildProgram(bool alphaTest, State::Program& out) {
    const char* fragment[3] = {kFragmentShaderHead, alphaTest ? "#define ALPHA_TEST\n" : "",
                               kFragmentShaderBody};
    GLuint program = LinkProgram(kVertexShader, fragment, 3, "");
    if (program == 0) return false;
    out.id = program;
    out.uScale = gl.GetUniformLocation(program, "uScale");
    out.uTestMode = gl.GetUniformLocation(program, "uTestMode");
    out.uTestRef = gl.GetUniformLocation(program, "uTestRef");
    out.uTex = gl.GetUniformLocation(program, "uTex");
    gl.UseProgram(program);
    gl.Uniform1i(out.uTex, 0);
    return true;
}

Texture* TargetTexture() {
    if (s.draw.target == DRAW_TARGET_SCREEN) return s.screen.get();
    Image* image = FindImage(s.draw.target);
    if (image == nullptr || !image->texture) return s.screen.get();
    return image->texture.get();
}

void ApplyTargetState() {
    Texture* t = TargetTexture();
    gl.BindFramebuffer(GL_FRAMEBUFFER, t->fbo);
    gl.Viewport(0, 0, t->width, t->height);
    const State::Program& p = s.programs[s.draw.alphaTestMode != -1 ? 1 : 0];
    gl.UseProgram(p.id);
    gl.Uniform2f(p.uScale, 2.0f / t->width, 2.0f / t->height);
    gl.Uniform1i(p.uTestMode, s.draw.alphaTestMode);
    gl.Uniform1f(p.uTestRef, static_cast<float>(s.draw.alphaTestRef));
    gl.BindVertexArray(s.vao);
    gl.BindBuffer(GL_ARRAY_BUFFER, s.vbo);
    if (s.draw.clipOn) {
        gl.Enable(GL_SCISSOR_TEST);
        // Draw targets are stored top row first, so screen y is GL window y.
        gl.Scissor(s.draw.clipX1, s.draw.clipY1, std::max(0, s.draw.clipX2 - s.draw.clipX1),
                   std::max(0, s.draw.clipY2 - s.draw.clipY1));
    } else {
        gl.Disable(GL_SCISSOR_TEST);
    }
    gl.BindSampler(0, s.samplers[s.draw.filter]);
    s.boundFilter = s.draw.filter;
    s.stateDirty = false;
}

// Twice the area of a triangle, in double so that fractional corners keep their precision.
double TwiceTriangleArea(const float* a, const float* b, const float* c) {
    double area = (static_cast<double>(b[0]) - a[0]) * (static_cast<double>(c[1]) - a[1]) -
                  (static_cast<double>(c[0]) - a[0]) * (static_cast<double>(b[1]) - a[1]);
    return std::abs(area);
}

constexpr int kClipCorners = 8;  // a triangle cut by four lines has at most seven corners

// Keeps the part of a convex polygon on one side of an axis-parallel line: coordinate `axis` (0 x,
// 1 y) at least `bound` (keepAbove) or at most `bound`. Returns the corners written to `out` (at most
// kClipCorners, whatever the input).
int ClipToLine(const float* in, int corners, float* out, int axis, float bound, bool keepAbove) {
    int written = 0;
    auto put = [&](float x, float y) {
        if (written == kClipCorners) return;
        out[2 * written] = x;
        out[2 * written + 1] = y;
        written++;
    };
    for (int i = 0; i < corners; i++) {
        const float* a = in + 2 * i;
        const float* b = in + 2 * ((i + 1) % corners);
        float da = keepAbove ? a[axis] - bound : bound - a[axis];
        float db = keepAbove ? b[axis] - bound : bound - b[axis];
        if (da >= 0) put(a[0], a[1]);
        if ((da >= 0) != (db >= 0)) {
            float t = da / (da - db);
            put(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t);
        }
    }
    return written;
}

void FlushQueued3D() {
    if (!s.queued3D) return;
    s.queued3D = false;
    Flush3D();
}

void FlushIfDrawing() {
    FlushQueued3D();
    if (!s.vertices.empty()) Flush();
}

// Marks a change of GPU state: what is queued is drawn under the old state first.
void StateChanging() {
    FlushIfDrawing();
    s.stateDirty = true;
}

}  // namespace

Texture::~Texture() {
    if (s.useGl && s.started && generation == s.generation) {
        if (fbo) gl.DeleteFramebuffers(1, &fbo);
        if (id) gl.DeleteTextures(1, &id);
    }
}

bool UsingGl() { return s.useGl && s.started; }
bool MakesGeometry() { return UsingGl() || s.countFill; }
void NoteScreenDepthWrite() { s.screenDepthWritten = true; }

void DrawTargetSize(int& width, int& height) {
    width = s.screenW;
    height = s.screenH;
    if (s.draw.target == DRAW_TARGET_SCREEN) return;
    if (const Image* image = FindImage(s.draw.target)) width = image->width, height = image->height;
}

// Corners that are not numbers (a broken transform) leave the figure alone.
void AddFill(double pixels) {
    if (s.countFill && std::isfinite(pixels)) s.fillThisFrame += pixels;
}

bool FillWindow(float& x0, float& y0, float& x1, float& y1) {
    int width = 0, height = 0;
    DrawTargetSize(width, height);
    x0 = 0, y0 = 0, x1 = static_cast<float>(width), y1 = static_cast<float>(height);
    if (s.draw.clipOn) {
        x0 = std::max(x0, static_cast<float>(s.draw.clipX1));
        y0 = std::max(y0, static_cast<float>(s.draw.clipY1));
        x1 = std::min(x1, static_cast<float>(s.draw.clipX2));
        y1 = std::min(y1, static_cast<float>(s.draw.clipY2));
    }
    return x1 > x0 && y1 > y0;
}

void CountFill(const float* xy, int corners) {
    float x0, y0, x1, y1;
    if (!s.countFill || corners < 3 || !FillWindow(x0, y0, x1, y1)) return;
    // Most draws lie wholly inside or wholly outside: their corners' bounds decide without clipping.
    auto bounds = [](const float* p, int n, float& minX, float& minY, float& maxX, float& maxY) {
        minX = maxX = p[0];
        minY = maxY = p[1];
        for (int i = 1; i < n; i++) {
            minX = std::min(minX, p[2 * i]), maxX = std::max(maxX, p[2 * i]);
            minY = std::min(minY, p[2 * i + 1]), maxY = std::max(maxY, p[2 * i + 1]);
        }
    };
    float minX, minY, maxX, maxY;
    bounds(xy, corners, minX, minY, maxX, maxY);
    if (maxX <= x0 || minX >= x1 || maxY <= y0 || minY >= y1) return;
    const bool allInside = minX >= x0 && maxX <= x1 && minY >= y0 && maxY <= y1;
    double twice = 0;
    // The fan from the first corner, as the GPU is given it: each triangle on its own.
    for (int k = 1; k + 1 < corners; k++) {
        const float* a = xy;
        const float* b = xy + 2 * k;
        const float* c = b + 2;
        if (!allInside) {
            float p[6] = {a[0], a[1], b[0], b[1], c[0], c[1]};
            bounds(p, 3, minX, minY, maxX, maxY);
            if (maxX <= x0 || minX >= x1 || maxY <= y0 || minY >= y1) continue;
        }
        if (allInside || (minX >= x0 && maxX <= x1 && minY >= y0 && maxY <= y1)) {
            twice += TwiceTriangleArea(a, b, c);
            continue;
        }
        float p[2 * kClipCorners] = {a[0], a[1], b[0], b[1], c[0], c[1]}, q[2 * kClipCorners];
        int n = ClipToLine(p, 3, q, 0, x0, true);
        n = ClipToLine(q, n, p, 0, x1, false);
        n = ClipToLine(p, n, q, 1, y0, true);
        n = ClipToLine(q, n, p, 1, y1, false);
        for (int i = 1; i + 1 < n; i++) twice += TwiceTriangleArea(p, p + 2 * i, p + 2 * i + 2);
    }
    AddFill(twice * 0.5);
}

Image* FindImage(int handle) {
    if (handle <= 0 || handle > static_cast<int>(s.images.size())) return nullptr;
    Image& image = s.images[handle - 1];
    return image.alive ? &image : nullptr;
}

int AddImage(Image image) {
    image.alive = true;
    s.images.push_back(std::move(image));
    return static_cast<int>(s.images.size());
}

void ReleaseImage(int handle) {
    Image* image = FindImage(handle);
    if (image == nullptr) return;
    if (s.draw.target == handle) SelectDrawTarget(DRAW_TARGET_SCREEN);
    if (image->texture && s.batchTexture == image->texture->id) FlushIfDrawing();
    image->alive = false;
    image->texture.reset();
}

int BlendMode() { return s.draw.blendMode; }
int SamplingFilter() { return s.draw.filter; }

Color ModulatedColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    Color c;
    c.r = static_cast<std::uint8_t>(r * s.draw.tintR / 255);
    c.g = static_cast<std::uint8_t>(g * s.draw.tintG / 255);
    c.b = static_cast<std::uint8_t>(b * s.draw.tintB / 255);
    c.a = static_cast<std::uint8_t>(s.draw.blendMode == BLEND_NONE ? 255 : s.draw.blendStrength);
    return c;
}

namespace {

void QueueTriangles(GLuint texture, const Vertex* vertices, int count) {
    if (!UsingGl() || count <= 0) return;
    FlushQueued3D();
    if (texture == 0) texture = s.atlas->id;
    BlendClass blend = BlendClassOf(s.draw.blendMode);
    // Vertices that all sample the white texel see the same colour under either filter, and alpha 1.
    float whiteU, whiteV;
    WhiteTexture(whiteU, whiteV);
    bool white = texture == s.atlas->id, opaque = true;
    for (int i = 0; i < count && white; i++) white = vertices[i].u == whiteU && vertices[i].v == whiteV;
    for (int i = 0; i < count && opaque; i++)
        opaque = vertices[i].a == 255 && (white || vertices[i].opaque > 0.5f);
    bool filterMatters = !white;
    if (!s.vertices.empty() && (texture != s.batchTexture || blend != s.batchBlend ||
                                (filterMatters && s.batchFilterMatters && s.draw.filter != s.batchFilter)))
        Flush();
    if (static_cast<int>(s.vertices.size()) + count > kMaxVertices) Flush();
    if (s.vertices.empty()) {
        s.batchFilterMatters = false;
        s.batchOpaque = true;
    }
    s.batchTexture = texture;
    s.batchBlend = blend;
    if (filterMatters && !s.batchFilterMatters) {
        s.batchFilter = s.draw.filter;
        s.batchFilterMatters = true;
    }
    s.batchOpaque = s.batchOpaque && opaque;
    s.vertices.insert(s.vertices.end(), vertices, vertices + count);
}

}  // namespace

bool LeavesTargetAlone(std::uint8_t alpha) {
    return alpha == 0 && BlendClassOf(s.draw.blendMode) != BlendClass::Write;
}

void PushTriangles(GLuint texture, const Vertex* vertices, int count) {
    bool seen = false;
    for (int i = 0; i < count && !seen; i++) seen = !LeavesTargetAlone(vertices[i].a);
    if (!seen) return;
    for (int i = 0; i + 2 < count; i += 3) {
        const float xy[6] = {vertices[i].x,     vertices[i].y,     vertices[i + 1].x,
                             vertices[i + 1].y, vertices[i + 2].x, vertices[i + 2].y};
        CountFill(xy, 3);
    }
    QueueTriangles(texture, vertices, count);
}

void PushQuad(GLuint texture, const float xy[8], float u0, float v0, float u1, float v1, Color c,
              bool opaque) {
    if (LeavesTargetAlone(c.a)) return;
    // xy: top-left, top-right, bottom-right, bottom-left.
    float op = opaque ? 1.0f : 0.0f;
    Vertex tl{xy[0], xy[1], u0, v0, c.r, c.g, c.b, c.a, op};
    Vertex tr{xy[2], xy[3], u1, v0, c.r, c.g, c.b, c.a, op};
    Vertex br{xy[4], xy[5], u1, v1, c.r, c.g, c.b, c.a, op};
    Vertex bl{xy[6], xy[7], u0, v1, c.r, c.g, c.b, c.a, op};
    Vertex v[6] = {tl, tr, br, tl, br, bl};
    CountFill(xy, 4);
    QueueTriangles(texture, v, 6);
}

void Flush() {
    if (!UsingGl() || s.vertices.empty()) return;
    if (s.stateDirty) ApplyTargetState();
    if (s.batchFilterMatters && s.batchFilter != s.boundFilter) {
        gl.BindSampler(0, s.samplers[s.batchFilter]);
        s.boundFilter = s.batchFilter;
    }
    // Alpha blending of a source with alpha 1 gives the source itself: skip reading the target.
    ApplyBlend(s.batchBlend == BlendClass::Alpha && s.batchOpaque ? BlendClass::Write : s.batchBlend);
    gl.BindTexture(GL_TEXTURE_2D, s.batchTexture);
    StreamTriangles(s.streamOffset, kStreamVertices, s.vertices.data(), static_cast<int>(s.vertices.size()),
                    sizeof(Vertex));
    s.batchesThisFrame++;
    s.vertices.clear();
}

GLuint WhiteTexture(float& u, float& v) {
    u = v = (kWhiteSize * 0.5f) / kAtlasSize;
    return s.atlas ? s.atlas->id : 0;
}

GLuint AtlasTexture() { return s.atlas ? s.atlas->id : 0; }
int AtlasSize() { return kAtlasSize; }
unsigned AtlasGeneration() { return s.atlasGeneration; }

bool AtlasAllocate(int w, int h, int& x, int& y) {
    const int pad = 1;
    if (w + pad > kAtlasSize || h + pad > kAtlasSize) return false;
    if (s.atlasX + w + pad > kAtlasSize) {
        s.atlasY += s.atlasRowH;
        s.atlasX = 0;
        s.atlasRowH = 0;
    }
    if (s.atlasY + h + pad > kAtlasSize) return false;
    x = s.atlasX;
    y = s.atlasY;
    s.atlasX += w + pad;
    s.atlasRowH = std::max(s.atlasRowH, h + pad);
    return true;
}

void AtlasUpload(int x, int y, int w, int h, const std::uint8_t* rgba) {
    if (!UsingGl() || w <= 0 || h <= 0) return;
    // A new glyph goes to a free place, so vertices already queued keep their pixels: no flush.
    gl.BindTexture(GL_TEXTURE_2D, s.atlas->id);
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.TexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void AtlasReset() {
    FlushIfDrawing();
    s.atlasX = kWhiteSize;
    s.atlasY = 0;
    s.atlasRowH = kWhiteSize;
    s.atlasGeneration++;
}

std::shared_ptr<Texture> CreateTexture(int w, int h, const std::uint8_t* rgba, bool renderTarget) {
    auto t = std::make_shared<Texture>();
    t->width = w;
    t->height = h;
    t->generation = s.generation;
    if (!UsingGl()) return t;
    FlushIfDrawing();
    gl.GenTextures(1, &t->id);
    gl.BindTexture(GL_TEXTURE_2D, t->id);
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    if (renderTarget) {
        gl.GenFramebuffers(1, &t->fbo);
        gl.BindFramebuffer(GL_FRAMEBUFFER, t->fbo);
        gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t->id, 0);
        s.stateDirty = true;
    }
    return t;
}

void FillTarget(Texture& texture, float r, float g, float b, float a) {
    if (!UsingGl() || texture.fbo == 0) return;
    FlushIfDrawing();
    gl.BindFramebuffer(GL_FRAMEBUFFER, texture.fbo);
    gl.Disable(GL_SCISSOR_TEST);
    gl.ClearColor(r, g, b, a);
    gl.Clear(GL_COLOR_BUFFER_BIT);
    s.stateDirty = true;
}

void Note3DQueued() { s.queued3D = true; }

void BeginForeignBatch() {
    if (!s.vertices.empty()) Flush();
    ApplyTargetState();
    s.stateDirty = true;
}

void CountBatch() { s.batchesThisFrame++; }

void CurrentTarget(int& width, int& height, bool& hasDepth) {
    Texture* t = TargetTexture();
    width = t ? t->width : s.screenW;
    height = t ? t->height : s.screenH;
    hasDepth = t != nullptr && t == s.screen.get();
}

void CurrentAlphaTest(int& mode, int& reference) {
    mode = s.draw.alphaTestMode;
    reference = s.draw.alphaTestRef;
}

int CurrentSamplingFilter() { return s.draw.filter; }

std::shared_ptr<Texture> ImageTexture(int handle, float& u0, float& v0, float& u1, float& v1) {
    Image* image = FindImage(handle);
    if (image == nullptr) return nullptr;
    u0 = image->u0;
    v0 = image->v0;
    u1 = image->u1;
    v1 = image->v1;
    return image->texture;
}

bool Recording() { return s.recording; }

void Record(const char* op, int handle, float x, float y, const char* text, unsigned int color) {
    if (!s.recording) return;
    const DrawState& d = s.draw;
    DrawRecord r{op,      handle,           x,     y,   d.blendMode, d.blendStrength, d.tintR, d.tintG,
                 d.tintB, text ? text : "", color, 1.0f};
    s.records.push_back(std::move(r));
}

void RecordScale(float scale) {
    if (s.recording && !s.records.empty()) s.records.back().scale = scale;
}

void RecordSecondPoint(float x2, float y2, int fill) {
    if (!s.recording || s.records.empty()) return;
    s.records.back().x2 = x2;
    s.records.back().y2 = y2;
    s.records.back().fill = fill;
}

void RecordPercents(double percent, double startPercent) {
    if (!s.recording || s.records.empty()) return;
    s.records.back().percent = percent;
    s.records.back().startPercent = startPercent;
}

}  // namespace kit::render

using namespace kit::render;

// ---- Draw state -----------------------------------------------------------------------------------

int SetBlendRule(int mode, int strength) {
    s.draw.blendMode = mode;
    s.draw.blendStrength = std::clamp(strength, 0, 255);
    return 0;
}

int SetDrawTint(int r, int g, int b) {
    s.draw.tintR = std::clamp(r, 0, 255);
    s.draw.tintG = std::clamp(g, 0, 255);
    s.draw.tintB = std::clamp(b, 0, 255);
    return 0;
}

int SetSamplingFilter(int filter) {
    int f = filter ? 1 : 0;
    if (f != s.draw.filter) {
        // The 3D layer binds the filter when it draws; the 2D batch keeps its own (see PushTriangles).
        FlushQueued3D();
        s.draw.filter = f;
    }
    return 0;
}

int SetAlphaTestRule(int mode, int reference) {
    if (mode < 1 || mode > 8) mode = -1, reference = 0;
    if (mode != s.draw.alphaTestMode || reference != s.draw.alphaTestRef) {
        StateChanging();
        s.draw.alphaTestMode = mode;
        s.draw.alphaTestRef = reference;
    }
    return 0;
}

int SetClipRect(int x1, int y1, int x2, int y2) {
    StateChanging();
    s.draw.clipOn = true;
    s.draw.clipX1 = x1;
    s.draw.clipY1 = y1;
    s.draw.clipX2 = x2;
    s.draw.clipY2 = y2;
    return 0;
}

int SelectDrawTarget(int target) {
    if (target != DRAW_TARGET_SCREEN) {
        Image* image = FindImage(target);
        if (image == nullptr || !image->renderTarget) return -1;
    }
    if (target != s.draw.target) {
        StateChanging();
        s.draw.target = target;
    }
    // Choosing a target resets the clip rectangle to the whole target.
    if (s.draw.clipOn) {
        StateChanging();
        s.draw.clipOn = false;
    }
    return 0;
}

unsigned int PackColor(int r, int g, int b) {
    return 0xFF000000u | (static_cast<unsigned>(std::clamp(r, 0, 255)) << 16) |
           (static_cast<unsigned>(std::clamp(g, 0, 255)) << 8) | static_cast<unsigned>(std::clamp(b, 0, 255));
}

// ---- Hooks ----------------------------------------------------------------------------------------

namespace kit {

void ResetDrawState() {
    if (s.started) StateChanging();  // what is queued is drawn under the settings it was queued with
    s.draw = DrawState{};
    SetImageCreateOption(0);
    Reset3DState();
}

bool RendererStartup(int screenWidth, int screenHeight) {
    if (s.started) RendererShutdown();
    s.screenW = screenWidth > 0 ? screenWidth : 1280;
    s.screenH = screenHeight > 0 ? screenHeight : 960;
    s.useGl = SDL_GL_GetCurrentContext() != nullptr;
    // Every session draws from the start-up choices, whatever the last one left set.
    ResetDrawState();
    s.started = true;
    s.batchesThisFrame = s.batchesLastFrame = 0;
    s.fillThisFrame = 0;
    s.queued3D = false;
    if (s.useGl) {
        KeepHeapBetweenFrames();
        if (!LoadGlFunctions()) {
            s.useGl = false;
            s.started = false;
            return false;
        }
        for (int i = 0; i < 2; i++) {
            if (!BuildProgram(i == 1, s.programs[i])) {
                for (State::Program& p : s.programs)
                    if (p.id) gl.DeleteProgram(p.id), p.id = 0;
                s.useGl = false;
                s.started = false;
                return false;
            }
        }

        CreateStream(s.vao, s.vbo, kStreamVertices, sizeof(Vertex),
                     {{2, GL_FLOAT, false, offsetof(Vertex, x)},
                      {2, GL_FLOAT, false, offsetof(Vertex, u)},
                      {4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, r)},
                      {1, GL_FLOAT, false, offsetof(Vertex, opaque)}});
        s.streamOffset = 0;

        gl.GenSamplers(2, s.samplers);
        for (int i = 0; i < 2; i++) {
            GLint f = i ? GL_LINEAR : GL_NEAREST;
            gl.SamplerParameteri(s.samplers[i], GL_TEXTURE_MIN_FILTER, f);
            gl.SamplerParameteri(s.samplers[i], GL_TEXTURE_MAG_FILTER, f);
            gl.SamplerParameteri(s.samplers[i], GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            gl.SamplerParameteri(s.samplers[i], GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        }
        gl.ActiveTexture(GL_TEXTURE0);

        // The virtual screen, with a depth buffer for the 3D backgrounds.
        s.screen = CreateTexture(s.screenW, s.screenH, nullptr, true);
        gl.GenRenderbuffers(1, &s.screenDepth);
        gl.BindRenderbuffer(GL_RENDERBUFFER, s.screenDepth);
        gl.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, s.screenW, s.screenH);
        gl.BindFramebuffer(GL_FRAMEBUFFER, s.screen->fbo);
        gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, s.screenDepth);
        if (gl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            std::fprintf(stderr, "kit: the virtual screen framebuffer is incomplete\n");
        gl.Disable(GL_DEPTH_TEST);
        gl.ClearColor(0, 0, 0, 1);
        gl.ClearDepth(1.0);
        gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

        // The glyph atlas, whose corner block is the white texel of untextured shapes.
        std::vector<std::uint8_t> clear(static_cast<size_t>(kAtlasSize) * kAtlasSize * 4, 0);
        for (int y = 0; y < kWhiteSize; y++)
            std::memset(&clear[static_cast<size_t>(y) * kAtlasSize * 4], 0xFF, kWhiteSize * 4);
        s.atlas = CreateTexture(kAtlasSize, kAtlasSize, clear.data(), false);
        s.atlasX = kWhiteSize;
        s.atlasY = 0;
        s.atlasRowH = kWhiteSize;
        s.atlasGeneration++;
        s.vertices.reserve(kMaxVertices);
        s.stateDirty = true;
    }
    TextStartup();
    return true;
}

void RendererShutdown() {
    if (!s.started) return;
    TextShutdown();
    if (s.useGl) {
        s.vertices.clear();
        s.queued3D = false;
        Shutdown3D();
        // Images may outlive the context: their textures are released now and the images stay
        // valid handles without pixels.
        for (Image& image : s.images) image.texture.reset();
        s.atlas.reset();
        s.screen.reset();
        gl.DeleteRenderbuffers(1, &s.screenDepth);
        gl.DeleteSamplers(2, s.samplers);
        gl.DeleteBuffers(1, &s.vbo);
        gl.DeleteVertexArrays(1, &s.vao);
        for (State::Program& p : s.programs)
            if (p.id) gl.DeleteProgram(p.id), p.id = 0;
        gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    s.generation++;
    s.started = false;
    s.useGl = false;
    s.draw.target = DRAW_TARGET_SCREEN;
}

void RendererClear() {
    if (!UsingGl()) return;
    FlushIfDrawing();
    Texture* t = TargetTexture();
    gl.BindFramebuffer(GL_FRAMEBUFFER, t->fbo);
    gl.Disable(GL_SCISSOR_TEST);
    gl.ClearColor(0, 0, 0, t == s.screen.get() ? 1.0f : 0.0f);
    GLbitfield planes = GL_COLOR_BUFFER_BIT;
    if (t == s.screen.get() && s.screenDepthWritten) {
        gl.DepthMask(GL_TRUE);
        planes |= GL_DEPTH_BUFFER_BIT;
        s.screenDepthWritten = false;
    }
    gl.Clear(planes);
    s.stateDirty = true;
}

void RendererPresent(int windowWidth, int windowHeight) {
    if (!UsingGl()) {
        s.fillThisFrame = 0;
        return;
    }
    // The debug text goes onto the virtual screen under a neutral state, which is then put back.
    const DrawState saved = s.draw;
    // Only a change of GPU state ends the frame's last batch; blend and tint travel with the vertices.
    if (s.draw.target != DRAW_TARGET_SCREEN || s.draw.clipOn || s.draw.alphaTestMode != -1) StateChanging();
    s.draw.target = DRAW_TARGET_SCREEN;
    s.draw.clipOn = false;
    s.draw.alphaTestMode = -1;
    s.draw.blendMode = BLEND_ALPHA;
    s.draw.blendStrength = 255;
    s.draw.tintR = s.draw.tintG = s.draw.tintB = 255;
    DrawDebugLines();
    FlushIfDrawing();

    if (windowWidth > 0 && windowHeight > 0) {
        gl.BindFramebuffer(GL_READ_FRAMEBUFFER, s.screen->fbo);
        gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        gl.Disable(GL_SCISSOR_TEST);
        gl.Viewport(0, 0, windowWidth, windowHeight);
        // Scaled to fit with bars, as the platform maps the mouse; the virtual screen holds its top
        // row first, so it is flipped onto the window (whose rows go bottom-up). Only the bars need
        // clearing: a blit covering the whole window leaves nothing of the clear.
        ScreenPlacement p = PlaceScreen(windowWidth, windowHeight);
        if (p.x > 0 || p.y > 0 || p.x + p.width < windowWidth || p.y + p.height < windowHeight) {
            gl.ClearColor(0, 0, 0, 1);
            gl.Clear(GL_COLOR_BUFFER_BIT);
        }
        int top = windowHeight - p.y, bottom = windowHeight - (p.y + p.height);
        bool exact = p.width == s.screenW && p.height == s.screenH;
        gl.BlitFramebuffer(0, 0, s.screenW, s.screenH, p.x, top, p.x + p.width, bottom, GL_COLOR_BUFFER_BIT,
                           exact ? GL_NEAREST : GL_LINEAR);
        gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    s.batchesLastFrame = s.batchesThisFrame;
    s.batchesThisFrame = 0;
    s.fillThisFrame = 0;

    s.draw = saved;
    s.stateDirty = true;
}

// ---- Screenshots, records, counters ------------------------------------------------------------

bool ReadScreenPixels(std::vector<unsigned char>& rgba, int& width, int& height) {
    if (!UsingGl()) return false;
    FlushIfDrawing();
    width = s.screenW;
    height = s.screenH;
    rgba.resize(static_cast<size_t>(width) * height * 4);
    gl.BindFramebuffer(GL_FRAMEBUFFER, s.screen->fbo);
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    // Rows come bottom-first from GL, which is our top row first.
    gl.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    s.stateDirty = true;
    return true;
}

int SaveScreenshotPng(const char* path) {
    std::vector<unsigned char> rgba;
    int w = 0, h = 0;
    if (path == nullptr || !ReadScreenPixels(rgba, w, h)) return -1;
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    FILE* f = std::fopen(path, "wb");
    if (f == nullptr) return -1;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (png == nullptr || info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return -1;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h; y++) png_write_row(png, &rgba[static_cast<size_t>(y) * w * 4]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0 ? 0 : -1;
}

void SetDrawRecording(bool on) { s.recording = on; }
const std::vector<DrawRecord>& DrawRecords() { return s.records; }
void ClearDrawRecords() { s.records.clear(); }
int LastFrameBatchCount() { return s.batchesLastFrame; }
int CurrentFrameBatchCount() { return s.batchesThisFrame; }
double CurrentFrameFillPixels() { return s.fillThisFrame; }
void SetFillCounting(bool on) {
    s.countFill = on;
    s.fillThisFrame = 0;
}
bool FillCounting() { return s.countFill; }

void FinishDrawing() {
    if (!UsingGl()) return;
    FlushIfDrawing();
    gl.Finish();
}

}  // namespace kit
