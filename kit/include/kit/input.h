// Keyboard, pad and mouse.
#pragma once

// Keyboard scan codes the game uses.
constexpr int KEY_ESCAPE = 1;
constexpr int KEY_BACKSPACE = 14;
constexpr int KEY_RETURN = 28;
constexpr int KEY_LSHIFT = 42;
constexpr int KEY_Z = 44;
constexpr int KEY_X = 45;
constexpr int KEY_C = 46;
constexpr int KEY_F12 = 88;
constexpr int KEY_PAD_ENTER = 156;
constexpr int KEY_HOME = 199;
constexpr int KEY_UP = 200;
constexpr int KEY_LEFT = 203;
constexpr int KEY_RIGHT = 205;
constexpr int KEY_END = 207;
constexpr int KEY_DOWN = 208;
constexpr int KEY_DELETE = 211;

int ReadKeyboardState(char* keys256);  // 1 = key down
int IsKeyDown(int code);
int ReadPadButtons(int pad);  // bit 0 down, 1 left, 2 right, 3 up, 4.. the buttons
// The mouse as the last PumpWindowMessages left it: button bits (bit 0 left, 1 right, 2 middle) and
// the position in virtual-screen pixels (through the letterbox of a scaled or resized window).
int ReadMouseButtons();
int ReadMousePosition(int* x, int* y);

// Text entry: one line of cp932 text edited from the keyboard and the input method. A handle is made
// with its limits, given the keyboard with ActivateTextInput, and reports the end of the entry: Enter
// finishes it, Esc cancels it when cancelling is allowed. The text never holds more than maxChars
// characters (a two-byte character counts one).
int CreateTextInput(int maxChars, int allowCancel, int singleByteOnly, int digitsOnly, int doubleByteOnly,
                    int multiLine);  // -1 when no slot is free or the limits are bad
int DeleteTextInput(int handle);
int ActivateTextInput(int handle);  // starts a new entry with the focus; -1 takes the focus away
int GetActiveTextInput();           // the handle with the focus, -1 when none
int SetTextInputString(int handle, const char* text);  // cut to the handle's limit
// 0 while the entry runs (or none began), 1 finished with Enter, 2 cancelled; -1 for a bad handle.
int GetTextInputState(int handle);
// Copies the text into the buffer, cut at a whole character so that it and its terminating zero fit
// in bufferSize bytes; returns the bytes copied (without the zero), -1 for a bad handle or buffer.
int GetTextInputString(int handle, char* buffer, int bufferSize);
int DrawTextInput(int x, int y, int handle);  // the text being edited with its caret (default font)
int DrawImeComposition(int x, int y);  // the input method's unfinished text; nothing when there is none

namespace kit {
// Test and harness input: these count like real events until changed.
void InjectKey(int code, bool down);
void InjectPadButtons(int bits);  // -1 gives the pad back to the device
// The mouse as the harness or a test holds it: virtual-screen position and button bits, in place of
// the device's until ReleaseInjectedMouse or ClearInjectedInput.
void InjectMouse(int x, int y, int buttons);
void ReleaseInjectedMouse();
void ClearInjectedInput();

// What the platform (or a test) feeds the focused text entry: typed text (UTF-8, as the input method
// or the keyboard commits it), editing keys by scan code (Enter, Esc, Backspace, Delete, Left, Right,
// Home, End) and the input method's unfinished composition (UTF-8, empty when none).
void TypeText(const char* utf8);
void PressTextKey(int code);
void SetImeComposition(const char* utf8);
// Tests: every text entry deleted and the focus dropped.
void ResetTextInputs();
}  // namespace kit
