// Keyboard, pad and mouse as the game reads them. The keyboard is tracked from the platform's
// events; injected keys and pad bits (tests, harness) count exactly like real ones.
#include <cstring>

#include "core/Backend.h"
#include "core/InputState.h"
#include "kit/input.h"

namespace {
bool g_deviceKeys[256];
bool g_injectedKeys[256];
int g_injectedPad = -1;  // -1: the pad is read from the device
bool g_mouseInjected = false;
int g_injectedMouseX = 0, g_injectedMouseY = 0, g_injectedMouseButtons = 0;
}  // namespace

int ReadKeyboardState(char* keys256) {
    if (keys256 == nullptr) return -1;
    for (int i = 0; i < 256; i++) keys256[i] = (g_deviceKeys[i] || g_injectedKeys[i]) ? 1 : 0;
    return 0;
}

int IsKeyDown(int code) {
    if (code < 0 || code >= 256) return 0;
    return (g_deviceKeys[code] || g_injectedKeys[code]) ? 1 : 0;
}

// pad 1 is the first pad; injected bits stand for the first pad.
int ReadPadButtons(int pad) {
    if (pad == 1 && g_injectedPad >= 0) return g_injectedPad;
    kit::Backend* backend = kit::ActiveBackend();
    return backend ? backend->padBits(pad) : 0;
}

int ReadMouseButtons() {
    if (g_mouseInjected) return g_injectedMouseButtons;
    kit::Backend* backend = kit::ActiveBackend();
    return backend ? backend->mouseButtons() : 0;
}

int ReadMousePosition(int* x, int* y) {
    int mx = 0, my = 0;
    kit::Backend* backend = kit::ActiveBackend();
    if (g_mouseInjected) {
        mx = g_injectedMouseX;
        my = g_injectedMouseY;
    } else if (backend) {
        backend->mousePosition(mx, my);
    }
    if (x) *x = mx;
    if (y) *y = my;
    return backend ? 0 : -1;
}

namespace kit {

void InjectKey(int code, bool down) {
    if (code >= 0 && code < 256) g_injectedKeys[code] = down;
}

void InjectPadButtons(int bits) { g_injectedPad = bits < 0 ? -1 : bits; }

void InjectMouse(int x, int y, int buttons) {
    g_mouseInjected = true;
    g_injectedMouseX = x;
    g_injectedMouseY = y;
    g_injectedMouseButtons = buttons;
}

void ReleaseInjectedMouse() { g_mouseInjected = false; }

void ClearInjectedInput() {
    std::memset(g_injectedKeys, 0, sizeof g_injectedKeys);
    g_injectedPad = -1;
    g_mouseInjected = false;
}

void SetDeviceKey(int code, bool down) {
    if (code > 0 && code < 256) g_deviceKeys[code] = down;
}

void ReleaseDeviceKeys() { std::memset(g_deviceKeys, 0, sizeof g_deviceKeys); }

}  // namespace kit
