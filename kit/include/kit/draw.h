// Draw state, draw targets and 2D shapes.
#pragma once
#include <string>
#include <vector>

constexpr int DRAW_TARGET_SCREEN = -2;  // SelectDrawTarget: the back buffer

// Blend modes of SetBlendRule.
constexpr int BLEND_NONE = 0;
constexpr int BLEND_ALPHA = 1;
constexpr int BLEND_ADD = 2;
constexpr int BLEND_WRITE_ALPHA = 17;  // writes colour and alpha as given (render targets)

int SetBlendRule(int mode, int strength);         // strength clamped to 0..255
int SetDrawTint(int r, int g, int b);             // multiplies everything drawn afterwards
int SetSamplingFilter(int filter);                // 0 nearest pixel, 1 bilinear
int SetAlphaTestRule(int mode, int reference);    // (-1, 0) restores the default rule
int SetClipRect(int x1, int y1, int x2, int y2);  // x2, y2 exclusive
int SelectDrawTarget(int target);                 // a render-target image or DRAW_TARGET_SCREEN

unsigned int PackColor(int r, int g, int b);  // opaque colour for shapes and texts

int DrawRectShape(int x1, int y1, int x2, int y2, unsigned int color, int fill);  // x2, y2 exclusive
int DrawSegment(int x1, int y1, int x2, int y2, unsigned int color, int thickness = 1);
int DrawSmoothSegment(float x1, float y1, float x2, float y2, unsigned int color, float thickness = 1.0f);
int DrawDisc(int x, int y, int radius, unsigned int color, int fill = 1, int thickness = 1);

namespace kit {

// Saves the virtual screen (1280 x 960) as a PNG; 0 on success. Null backend: fails (-1).
int SaveScreenshotPng(const char* path);

// Reads the virtual screen as RGBA rows, top row first; false on the null backend.
bool ReadScreenPixels(std::vector<unsigned char>& rgba, int& width, int& height);

// Draw-call recording of the null backend, for tests.
struct DrawRecord {
    const char* op;  // operation name, e.g. "DrawImageAt"
    int handle;      // image or font handle, 0 when none
    float x, y;      // main position argument
    int blendMode, blendStrength;
    int tintR, tintG, tintB;
    std::string text;                      // texts drawn (cp932)
    unsigned int color = 0;                // shapes and texts: the colour passed (PackColor form)
    float scale = 1.0f;                    // rotated images: the scale passed
    float x2 = 0, y2 = 0;                  // rectangles and segments: the second corner or end point
    int fill = 0;                          // rectangles: the fill flag passed
    double percent = 0, startPercent = 0;  // ring gauges: the end and start percents passed
};
void SetDrawRecording(bool on);
const std::vector<DrawRecord>& DrawRecords();
void ClearDrawRecords();

// Puts every draw setting back to its start-up choice: no blending at strength 255, tint (255, 255, 255),
// nearest-pixel sampling, no alpha test, no clip rectangle, the screen as draw target, render targets made
// without alpha (SetImageCreateOption(0)), and every 3D setting (Reset3DState). The renderer's start, and so
// InitializeKit, does this: a kit started again draws as a kit started once.
void ResetDrawState();

// Draw calls (GPU batches) issued for the last presented frame.
int LastFrameBatchCount();

// Sends what is queued to the GPU and waits until it is drawn (for measuring frame costs; the game
// never needs it). Nothing on the null backend.
void FinishDrawing();

}  // namespace kit
