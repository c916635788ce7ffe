// Start and end, window, frame and debug text.
#pragma once
#include <string>
#include <vector>

// Window and kit start-up settings (called before InitializeKit).
int SetRunWhileInactive(int flag);
int AllowWindowResize(int enable, int fit);
int SetLogFileEnabled(int flag);
int SetFullScreenResolutionPolicy(int policy);
int SetWindowCaption(const char* text);            // cp932
int ChangeWindowMode(int windowed);                // 1 window, 0 full screen (the default)
int SetWindowScale(double scaleX, double scaleY);  // scaleY -1: same as scaleX
int SetScreenFormat(int width, int height, int colorBits, int refreshRate);
// The window's icon: a PNG or JPEG of the data set (cp932 path), read at once and shown from the window's
// start (at once on an open window). -1, with one debug line naming the file, when it cannot be read.
int SetWindowIconImage(const char* path);
// 0 ready, nonzero failure. Every draw setting (kit::ResetDrawState) and the sound storage kind start from
// their start-up choices, whatever an earlier session in the process set. While the kit runs, SIGTERM and
// SIGINT end the frame loop as closing the window does (a second one ends the program at once).
int InitializeKit();
int SetPackedArchiveKey(const char* key);
int ShutdownKit();

// Frame.
int PumpWindowMessages();  // 0 keep running, nonzero: window closed, display gone, quit requested
int ClearDrawTarget(const void* rect = nullptr);  // clears the selected target (colour and depth)
int PresentFrame();                               // shows the frame with the debug text over it

// Debug text: lines drawn over every frame until cleared.
int PrintDebugText(const char* format, ...) __attribute__((format(printf, 1, 2)));
int ClearDebugText();

namespace kit {

enum class BackendKind { Null, Gl };

// Chosen by the program before InitializeKit (the game uses Gl; tests and the harness choose).
void SelectBackend(BackendKind kind);
BackendKind CurrentBackend();
bool IsKitStarted();

// Makes the next PumpWindowMessages return nonzero.
void RequestQuit();

// The display going away ends the program at once, with exit code 0 or the one set below: the graphics
// driver is not given another call (it cannot be trusted once its display is gone). `save` runs first, on
// the frame loop's thread, and writes what must not be lost; null: nothing is written. It may run from inside
// any kit call that reaches the display, between frames or within one.
void SetDisplayLossSave(void (*save)());
// The exit code the display going away ends the program with: 0 until set. A program that has met an
// error it cannot go on from sets its own (with no save), so that its end does not read as success.
void SetDisplayLossExitCode(int code);

// The debug text lines, oldest first (cp932).
const std::vector<std::string>& DebugTextLines();

// Size of the virtual screen set by SetScreenFormat (1280 x 960 by default).
int ScreenWidth();
int ScreenHeight();

}  // namespace kit
