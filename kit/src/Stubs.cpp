// Temporary do-nothing kit: every operation answers "nothing there" until its module lands.
// Remove a function from here when its real implementation is written (then delete this file).
#include "kit/kit.h"

namespace {
// Answers the kit's calls with fixed values, without a window, files, sound or a clock. Loads
// return -1, most other calls return 0, and queries hand back empty lists or constants. Nothing is
// remembered between calls: the three objects here stay empty and exist so that functions
// returning references have something that outlives the call. StubsCore.cpp, StubsDraw.cpp and
// StubsSound.cpp define the same functions between them, so a program links either this file or
// those, and a function with a real definition elsewhere has to leave here first.
std::vector<std::string> g_debugLines;
std::vector<kit::DrawRecord> g_records;
std::string g_empty;
}  // namespace

int SetRunWhileInactive(int) { return 0; }
int AllowWindowResize(int, int) { return 0; }
int SetLogFileEnabled(int) { return 0; }
int SetFullScreenResolutionPolicy(int) { return 0; }
int SetWindowCaption(const char*) { return 0; }
int ChangeWindowMode(int) { return 0; }
int SetWindowScale(double, double) { return 0; }
int SetScreenFormat(int, int, int, int) { return 0; }
// Reports success, yet IsKitStarted goes on answering false afterwards.
int InitializeKit() { return 0; }
int SetPackedArchiveKey(const char*) { return 0; }
int ShutdownKit() { return 0; }
int PumpWindowMessages() { return 0; }
int ClearDrawTarget(const void*) { return 0; }
int PresentFrame() { return 0; }
int PrintDebugText(const char*, ...) { return 0; }
int ClearDebugText() { return 0; }
namespace kit {
void SelectBackend(BackendKind) {}
BackendKind CurrentBackend() { return BackendKind::Null; }
bool IsKitStarted() { return false; }
// Has no effect on PumpWindowMessages, which keeps returning 0, so a loop waiting for another
// answer needs its own way out.
void RequestQuit() {}
const std::vector<std::string>& DebugTextLines() { return g_debugLines; }
// The same 1280 by 960 that CameraProjectionMatrix falls back to.
int ScreenWidth() { return 1280; }
int ScreenHeight() { return 960; }
int SaveScreenshotPng(const char*) { return -1; }
// The vector and both sizes are left untouched, so they mean nothing unless the result is true.
bool ReadScreenPixels(std::vector<unsigned char>&, int&, int&) { return false; }
void SetDrawRecording(bool) {}
const std::vector<DrawRecord>& DrawRecords() { return g_records; }
void ClearDrawRecords() {}
int LastFrameBatchCount() { return 0; }
// Writes no samples: the buffer keeps what the caller put there, and silence requires zeroing it
// beforehand.
void MixAudio(int16_t*, int) {}
void InjectKey(int, bool) {}
void InjectPadButtons(int) {}
void ClearInjectedInput() {}
void SetDataRoot(const std::string&) {}
const std::string& DataRoot() { return g_empty; }
// Builds a std::string straight from p, which therefore must not be null; backslashes and the data
// root are not handled.
std::string DataPath(const char* p) { return p; }
// The function is dropped on return and never called, so GetMillisecondClock stays at 0.
void SetClockSource(std::function<int()>) {}
void SetSleepFunction(std::function<void(int)>) {}
// Bytes pass through unconverted, which gives the right text only where both encodings agree, as
// for ASCII letters.
std::string Cp932ToUtf8(const std::string& s) { return s; }
std::string Utf8ToCp932(const std::string& s) { return s; }
}  // namespace kit

int SetBlendRule(int, int) { return 0; }
int SetDrawTint(int, int, int) { return 0; }
int SetSamplingFilter(int) { return 0; }
int SetAlphaTestRule(int, int) { return 0; }
int SetClipRect(int, int, int, int) { return 0; }
int SelectDrawTarget(int) { return 0; }
// Alpha is fixed at 255 and each component takes eight bits: (255, 128, 0) gives 0xFFFF8000.
// Components must lie in 0 to 255, as nothing is masked: a green of 256 would set the lowest bit
// of red.
unsigned int PackColor(int r, int g, int b) { return 0xFF000000u | (r << 16) | (g << 8) | b; }
int DrawRectShape(int, int, int, int, unsigned int, int) { return 0; }
int DrawSegment(int, int, int, int, unsigned int, int) { return 0; }
int DrawSmoothSegment(float, float, float, float, unsigned int, float) { return 0; }
int DrawDisc(int, int, int, unsigned int, int, int) { return 0; }

int LoadImageToHandle(const char*, int) { return -1; }
int LoadImageTiles(const char*, int count, int, int, int, int, int* out, int) {
    // Every slot gets the failure value, so a caller that ignores the result holds no
    // uninitialised handles. out needs room for count entries.
    for (int i = 0; i < count; i++) out[i] = -1;
    return -1;
}
int QueryImageSize(int, int* w, int* h) {
    *w = *h = 0;
    return -1;
}
int FreeImageHandle(int, int) { return 0; }
int SetImageCreateOption(int) { return 0; }
int MakeRenderTargetImage(int, int, int) { return -1; }
int FillImageColor(int, int, int, int, int) { return 0; }
// Drawing returns 0 for whatever handle it gets, including the -1 of a failed load.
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
// Text centred with this width starts at the middle: (1280 - 0) / 2 = 640.
int MeasureTextWidth(const char*, int, int, int) { return 0; }
int MeasureFormattedTextWidth(int, const char*, ...) { return 0; }

int LoadSoundToHandle(const char*, int, int) { return -1; }
int SetSoundStorageKind(int) { return 0; }
int SetSoundLevel(int, int) { return 0; }
int PlaySoundHandle(int, int, int) { return 0; }
int SetSoundLoopStartMs(int, int) { return 0; }
int StopSoundHandle(int) { return 0; }
// Still 0 right after PlaySoundHandle, so waiting for a sound to end finishes at once.
int IsSoundPlaying(int) { return 0; }
int FreeSoundHandle(int, int) { return 0; }
int PlaySoundFileOnce(const char*, int) { return 0; }

int ReadKeyboardState(char* keys) {
    for (int i = 0; i < 256; i++) keys[i] = 0;
    return 0;
}
int IsKeyDown(int) { return 0; }
int ReadPadButtons(int) { return 0; }
int ReadMouseButtons() { return 0; }
int ReadMousePosition(int* x, int* y) {
    *x = *y = 0;
    return 0;
}

// 0 means failure, as in DataFile.cpp, where handles start at 1.
int OpenDataFile(const char*, int) { return 0; }
int ReadDataChar(int) { return -1; }
// The buffer is not written, not even a terminator, so check for -1 before reading it.
int ReadDataLine(char*, int, int) { return -1; }
int CloseDataFile(int) { return 0; }

// Time stands still and Sleep returns at once; a loop that waits for this value to advance would
// not end.
int GetMillisecondClock() { return 0; }
void Sleep(int) {}

int SeedRandom(int, int) { return 0; }
int RandomUpTo(int) { return 0; }
void SeedCRandom(unsigned int) {}
int CRandom() { return 0; }

std::string GetDocumentsFolder() { return "."; }
bool CreateFolder(const char*) { return false; }
bool IsFolder(const char*) { return false; }
bool FileExistsAt(const char*) { return false; }
bool DeleteFileAt(const char*) { return false; }
std::vector<std::string> ListFolder(const char*) { return {}; }
int ShowMessageBox(const char*, const char*, int) { return ANSWER_NO; }
void OpenWebPage(const char*) {}
bool IsHeadless() { return true; }
