// The 2D renderer shared by images, shapes and text: draw state, one streaming vertex buffer
// batched by texture / blend class / sampling, draw targets and the virtual screen.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "render/GlFunctions.h"

namespace kit::render {

struct Vertex {
    float x, y, u, v;
    std::uint8_t r, g, b, a;
    float opaque;  // 1: the texture's alpha is ignored (copied opaque)
};

// A GL texture, shared by an image and the tiles cut from it. Deleted with its last user while the
// context that made it is alive.
struct Texture {
    GLuint id = 0;
    GLuint fbo = 0;  // render targets only
    int width = 0, height = 0;
    unsigned generation = 0;
    bool opaque = false;  // every texel of a loaded picture has alpha 255
    ~Texture();
};

struct Image {
    bool alive = false;
    int width = 0, height = 0;
    std::shared_ptr<Texture> texture;  // null on the null backend
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    bool hasAlpha = true;
    bool renderTarget = false;
    std::string source;  // the file it was loaded from (tiles: the sheet's), empty for made images
};

// The solid colour of one draw with the current tint and blend strength applied.
struct Color {
    std::uint8_t r, g, b, a;
};

bool UsingGl();  // a GL context was current at start-up
// A draw needs its corners: on gl, or while the fill figure is measured (the null backend skips them).
bool MakesGeometry();
bool Started();

Image* FindImage(int handle);  // null for -1, 0, freed or unknown handles
int AddImage(Image image);     // a new handle
void ReleaseImage(int handle);

// Current draw state.
int BlendMode();
Color ModulatedColor(std::uint8_t r, std::uint8_t g, std::uint8_t b);  // tint and strength applied

// Under alpha or additive blending a draw of alpha 0 leaves every pixel as it was (the source weighs
// nothing, the target stays whole): such draws are neither queued nor counted in the fill figure.
bool LeavesTargetAlone(std::uint8_t alpha);
// Appends triangles drawn with `texture` under the current state (texture 0: the white texel). Both
// count the area they cover into the frame's fill figure, on every backend; the GPU part is gl only.
// A call whose every vertex has alpha 0 draws nothing (see LeavesTargetAlone).
void PushTriangles(GLuint texture, const Vertex* vertices, int count);
void PushQuad(GLuint texture, const float xy[8], float u0, float v0, float u1, float v1, Color c,
              bool opaque);
void Flush();

// The frame's fill figure: adds the area of a triangle fan from the first corner (a quad's two triangles
// as PushQuad draws them), in target pixels, clipped to the selected draw target and its clip rectangle.
// Draws that do not reach PushQuad or PushTriangles on some backend call it themselves, so the figure is
// the same on every backend.
void CountFill(const float* xy, int corners);
// The part of the selected draw target that draws reach (its clip rectangle); false when empty.
bool FillWindow(float& x0, float& y0, float& x1, float& y1);
// Adds pixels measured by the caller (not numbers: ignored).
void AddFill(double pixels);
// The size of the selected draw target, on every backend.
void DrawTargetSize(int& width, int& height);
// The 3D layer tells the renderer it is about to write the screen's depth buffer; clearing the screen
// clears depth only after such a write (a frame without 3D leaves it as cleared).
void NoteScreenDepthWrite();

// The white texel used for untextured shapes (in the glyph atlas, so shapes and text batch together).
GLuint WhiteTexture(float& u, float& v);

// Glyph atlas: a shared texture; allocation fails when full (the caller resets and retries).
GLuint AtlasTexture();
bool AtlasAllocate(int w, int h, int& x, int& y);
void AtlasUpload(int x, int y, int w, int h, const std::uint8_t* rgba);
void AtlasReset();
unsigned AtlasGeneration();
int AtlasSize();

std::shared_ptr<Texture> CreateTexture(int w, int h, const std::uint8_t* rgba, bool renderTarget);
void FillTarget(Texture& texture, float r, float g, float b, float a);

// Null-backend recording of draw calls.
bool Recording();
void Record(const char* op, int handle, float x, float y, const char* text = nullptr, unsigned int color = 0);
// Sets the scale of the record just made (rotated images).
void RecordScale(float scale);
// The second point (and fill flag) of the shape just recorded.
void RecordSecondPoint(float x2, float y2, int fill = 0);
// The percents of the ring gauge just recorded.
void RecordPercents(double percent, double startPercent);

// Seams of the 3D layer, which draws with its own program and buffer between 2D batches. Only one
// of the two queues holds vertices at a time: each flushes the other before it queues.
// The 3D layer marks that it has queued vertices; the 2D renderer then calls Flush3D before it
// queues, changes GPU state, clears, reads or presents.
void Note3DQueued();
void Flush3D();     // the 3D layer's own flush (Renderer3D)
void Shutdown3D();  // frees the 3D layer's GL objects while the context is alive (Renderer3D)
// Ends the queued 2D batch and binds the draw target, viewport, clip and sampler for another
// program; the 2D program is bound again at the next 2D batch.
void BeginForeignBatch();
void CountBatch();  // one more draw call in this frame's figure
// The selected draw target's size, whether it has a depth buffer, and the alpha-test rule.
void CurrentTarget(int& width, int& height, bool& hasDepth);
void CurrentAlphaTest(int& mode, int& reference);
int CurrentSamplingFilter();  // 0 nearest, 1 bilinear
// The texture of an image (null on the null backend or for a dead handle).
std::shared_ptr<Texture> ImageTexture(int handle, float& u0, float& v0, float& u1, float& v1);

// Text module hooks used by the renderer's start, end and present.
void TextStartup();
void TextShutdown();
void DrawDebugLines();
// The font of DrawTextDefault (made on first use).
int DefaultFontHandle();

}  // namespace kit::render
