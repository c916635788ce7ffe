// Keyboard, pad and mouse.
#pragma once

// Keyboard scan codes the game uses.
constexpr int KEY_ESCAPE = 1;
constexpr int KEY_RETURN = 28;
constexpr int KEY_LSHIFT = 42;
constexpr int KEY_Z = 44;
constexpr int KEY_X = 45;
constexpr int KEY_C = 46;
constexpr int KEY_F12 = 88;
constexpr int KEY_UP = 200;
constexpr int KEY_LEFT = 203;
constexpr int KEY_RIGHT = 205;
constexpr int KEY_DOWN = 208;
constexpr int KEY_DELETE = 211;

int ReadKeyboardState(char* keys256);  // 1 = key down
int IsKeyDown(int code);
int ReadPadButtons(int pad);  // bit 0 down, 1 left, 2 right, 3 up, 4.. the buttons
int ReadMouseButtons();       // bit 0 left
int ReadMousePosition(int* x, int* y);  // virtual-screen coordinates

namespace kit {
// Test and harness input: these count like real events until changed.
void InjectKey(int code, bool down);
void InjectPadButtons(int bits);  // -1 gives the pad back to the device
void ClearInjectedInput();
}  // namespace kit
