// Temporary do-nothing kit operations until their module lands; delete this file then.
#include "kit/kit.h"

namespace {
// Stands in for the shell, input, data file, clock, random and folder calls with fixed answers,
// keeping no state between them. Its two globals stay empty and only back the references that
// DebugTextLines and DataRoot return. DataFile.cpp defines several of the same functions, such as
// OpenDataFile and DataPath, so those definitions cannot be linked together with these.
std::vector<std::string> g_debugLines;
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
int InitializeKit() { return 0; }
int SetPackedArchiveKey(const char*) { return 0; }
int ShutdownKit() { return 0; }
int PumpWindowMessages() { return 0; }
int ClearDrawTarget(const void*) { return 0; }
int PresentFrame() { return 0; }
int PrintDebugText(const char*, ...) { return 0; }
int ClearDebugText() { return 0; }
int ReadKeyboardState(char* keys) {
    // Writes 256 entries whatever the caller's array holds, so it must be at least that long;
    // every key then reads as up.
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
int OpenDataFile(const char*, int) { return 0; }
int ReadDataChar(int) { return -1; }
// Looks like the end of the file to a reading loop, but leaves the buffer as it was.
int ReadDataLine(char*, int, int) { return -1; }
int CloseDataFile(int) { return 0; }
// Any two readings differ by 0, so elapsed time computed from them is 0 too.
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
// No one is asked; a caller has to cope with a refusal as the immediate answer.
int ShowMessageBox(const char*, const char*, int) { return ANSWER_NO; }
void OpenWebPage(const char*) {}
bool IsHeadless() { return true; }

namespace kit {
void SelectBackend(BackendKind) {}
BackendKind CurrentBackend() { return BackendKind::Null; }
bool IsKitStarted() { return false; }
void RequestQuit() {}
const std::vector<std::string>& DebugTextLines() { return g_debugLines; }
int ScreenWidth() { return 1280; }
int ScreenHeight() { return 960; }
void InjectKey(int, bool) {}
void InjectPadButtons(int) {}
void ClearInjectedInput() {}
void SetDataRoot(const std::string&) {}
const std::string& DataRoot() { return g_empty; }
// The path comes back as given, and p must not be null because a std::string is built from it.
std::string DataPath(const char* p) { return p; }
void SetClockSource(std::function<int()>) {}
void SetSleepFunction(std::function<void(int)>) {}
std::string Cp932ToUtf8(const std::string& s) { return s; }
std::string Utf8ToCp932(const std::string& s) { return s; }
}  // namespace kit
