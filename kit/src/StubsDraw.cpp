// Temporary do-nothing kit operations until their module lands; delete this file then.
#include "kit/kit.h"

namespace {
// Stands in for drawing, images, fonts and screen capture with fixed answers. Creating or loading
// something returns -1, while state and draw calls return 0 without looking at their arguments, so
// a caller can run its whole frame after failed loads. The record list stays empty because
// SetDrawRecording and the draw calls do not touch it.
std::vector<kit::DrawRecord> g_records;
}  // namespace

int SetBlendRule(int, int) { return 0; }
int SetDrawTint(int, int, int) { return 0; }
int SetSamplingFilter(int) { return 0; }
int SetAlphaTestRule(int, int) { return 0; }
int SetClipRect(int, int, int, int) { return 0; }
int SelectDrawTarget(int) { return 0; }
// The casts matter little here but the range does: r, g and b must be 0 to 255, since bits above a
// component's eight spill into its neighbour. (0, 128, 255) gives 0xFF0080FF.
unsigned int PackColor(int r, int g, int b) { return 0xFF000000u | (r << 16) | (g << 8) | b; }
int DrawRectShape(int, int, int, int, unsigned int, int) { return 0; }
int DrawSegment(int, int, int, int, unsigned int, int) { return 0; }
int DrawSmoothSegment(float, float, float, float, unsigned int, float) { return 0; }
int DrawDisc(int, int, int, unsigned int, int, int) { return 0; }
int LoadImageToHandle(const char*, int) { return -1; }
// A count of 0 or less writes nothing and still returns -1.
int LoadImageTiles(const char*, int count, int, int, int, int, int* out, int) {
    for (int i = 0; i < count; i++) out[i] = -1;
    return -1;
}
// Both pointers are written without a check, so neither may be null, and a size of 0 by 0 must not
// be used as a divisor.
int QueryImageSize(int, int* w, int* h) {
    *w = *h = 0;
    return -1;
}
int FreeImageHandle(int, int) { return 0; }
int SetImageCreateOption(int) { return 0; }
int MakeRenderTargetImage(int, int, int) { return -1; }
int FillImageColor(int, int, int, int, int) { return 0; }
int DrawImageAt(int, int, int, int) { return 0; }
int DrawImageAtFloat(float, float, int, int) { return 0; }
int DrawImageRotated(int, int, double, double, int, int, int) { return 0; }
int DrawImageRotatedFloat(float, float, double, double, int, int, int) { return 0; }
int DrawImageQuad(int, int, int, int, int, int, int, int, int, int) { return 0; }
int DrawImageQuadFloat(float, float, float, float, float, float, float, float, int, int) { return 0; }
int DrawImageFile(int, int, const char*, int) { return 0; }
int DrawRingGauge(int, int, double, int, double) { return 0; }
int MakeFontHandle(const char*, int, int, int, int, int, int, int) { return -1; }
int FreeFontHandle(int) { return 0; }
int SetFontCreateOption(int) { return 0; }
int DrawTextWithFont(int, int, const char*, unsigned int, int, unsigned int, int) { return 0; }
int DrawFormattedTextWithFont(int, int, unsigned int, int, const char*, ...) { return 0; }
int DrawTextDefault(int, int, const char*, unsigned int, unsigned int) { return 0; }
int DrawFormattedTextDefault(int, int, unsigned int, const char*, ...) { return 0; }
int MeasureTextWidth(const char*, int, int, int) { return 0; }
int MeasureFormattedTextWidth(int, const char*, ...) { return 0; }

namespace kit {
int SaveScreenshotPng(const char*) { return -1; }
// On false the outputs keep their previous contents.
bool ReadScreenPixels(std::vector<unsigned char>&, int&, int&) { return false; }
void SetDrawRecording(bool) {}
const std::vector<DrawRecord>& DrawRecords() { return g_records; }
void ClearDrawRecords() {}
int LastFrameBatchCount() { return 0; }
}  // namespace kit
