// Start and end of the kit, the window settings and the frame: the chosen backend does the
// platform work, the renderer and the mixer are started and stopped through their seams.
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "core/Backend.h"
#include "core/InputState.h"
#include "core/NullBackend.h"
#include "internal/Hooks.h"
#include "kit/shell.h"
#include "kit/system.h"
#include "platform/GlBackend.h"

namespace {
kit::WindowSettings g_settings;
kit::BackendKind g_kind = kit::BackendKind::Gl;
std::unique_ptr<kit::Backend> g_backend;
bool g_started = false;
bool g_soundStarted = false;
bool g_windowClosed = false;
std::atomic<bool> g_quitRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the quit flag is set from a signal handler");

// SIGTERM and SIGINT ask for the same orderly end as closing the window: the main loop sees the flag at
// its next pump, whatever runs, and the saves follow. The first of them puts both signals back to the
// default, so a second one of either kind ends a program that can no longer reach its pump.
constexpr int QUIT_SIGNALS[] = {SIGTERM, SIGINT};
struct sigaction g_previousActions[2];
bool g_signalsInstalled = false;

void onQuitSignal(int) {
    g_quitRequested.store(true);
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    for (int quitSignal : QUIT_SIGNALS) sigaction(quitSignal, &fallback, nullptr);  // async-signal-safe
}

void installQuitSignals() {
    if (g_signalsInstalled) return;
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    // The other quit signal waits until the handler has set both back to the default.
    sigemptyset(&action.sa_mask);
    for (int quitSignal : QUIT_SIGNALS) sigaddset(&action.sa_mask, quitSignal);
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (int i = 0; i < 2; i++) sigaction(QUIT_SIGNALS[i], &action, &g_previousActions[i]);
    g_signalsInstalled = true;
}

void restoreQuitSignals() {
    if (!g_signalsInstalled) return;
    for (int i = 0; i < 2; i++) sigaction(QUIT_SIGNALS[i], &g_previousActions[i], nullptr);
    g_signalsInstalled = false;
}

int scaled(int size, double scale) { return std::max(1, static_cast<int>(std::lround(size * scale))); }
}  // namespace

namespace kit {

int WindowSettings::windowWidth() const { return scaled(screenWidth, scaleX); }
int WindowSettings::windowHeight() const { return scaled(screenHeight, scaleY); }

Backend* ActiveBackend() { return g_backend.get(); }

void SelectBackend(BackendKind kind) {
    if (g_started) {
        std::fprintf(stderr, "talvesk: the backend cannot change while the kit runs\n");
        return;
    }
    g_kind = kind;
}

BackendKind CurrentBackend() { return g_kind; }
bool IsKitStarted() { return g_started; }
void RequestQuit() { g_quitRequested.store(true); }
int ScreenWidth() { return g_settings.screenWidth; }
int ScreenHeight() { return g_settings.screenHeight; }

ScreenPlacement PlaceScreen(int windowWidth, int windowHeight) {
    int sw = g_settings.screenWidth, sh = g_settings.screenHeight;
    if (windowWidth <= 0 || windowHeight <= 0) return {0, 0, 0, 0};
    double scale = std::min(static_cast<double>(windowWidth) / sw, static_cast<double>(windowHeight) / sh);
    int width = std::min(windowWidth, std::max(1, static_cast<int>(std::lround(sw * scale))));
    int height = std::min(windowHeight, std::max(1, static_cast<int>(std::lround(sh * scale))));
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

}  // namespace kit

int SetRunWhileInactive(int flag) {
    g_settings.runWhileInactive = flag != 0;
    return 0;
}

int AllowWindowResize(int enable, int) {
    g_settings.resizable = enable != 0;  // the picture always fits the window with its aspect kept
    return 0;
}

int SetLogFileEnabled(int) { return 0; }  // the kit writes no log file

// Full screen always keeps the desktop's display mode and scales the picture into it.
int SetFullScreenResolutionPolicy(int) { return 0; }

int SetWindowCaption(const char* text) {
    g_settings.captionUtf8 = kit::Cp932ToUtf8(text ? text : "");
    if (g_backend) g_backend->setCaption(g_settings.captionUtf8);
    return 0;
}

int SetWindowIconImage(const char* path) {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    if (!kit::LoadPictureRgba(path, width, height, rgba)) return -1;
    g_settings.iconWidth = width;
    g_settings.iconHeight = height;
    g_settings.iconRgba = std::move(rgba);
    if (g_backend) g_backend->setIcon(g_settings);
    return 0;
}

int ChangeWindowMode(int windowed) {
    g_settings.windowed = windowed != 0;
    if (g_backend) g_backend->applyWindowMode(g_settings);
    return 0;
}

int SetWindowScale(double scaleX, double scaleY) {
    if (scaleY < 0) scaleY = scaleX;
    if (!(scaleX > 0) || !(scaleY > 0)) return -1;
    g_settings.scaleX = scaleX;
    g_settings.scaleY = scaleY;
    if (g_backend) g_backend->applyWindowMode(g_settings);
    return 0;
}

// Only the size matters: the picture is always 32-bit and paced by the game itself.
int SetScreenFormat(int width, int height, int, int) {
    if (g_started || width <= 0 || height <= 0) return -1;
    g_settings.screenWidth = width;
    g_settings.screenHeight = height;
    return 0;
}

int InitializeKit() {
    if (g_started) return 0;
    g_quitRequested.store(false);
    g_windowClosed = false;
    kit::ReleaseDeviceKeys();

    bool gl = g_kind == kit::BackendKind::Gl;
    if (gl) {
        g_backend = kit::MakeGlBackend();
    } else {
        g_backend = std::make_unique<kit::NullBackend>();
    }
    std::string error;
    if (!g_backend->start(g_settings, error)) {
        std::fprintf(stderr, "talvesk: the kit could not start: %s\n", error.c_str());
        g_backend.reset();
        return -1;
    }
    if (!kit::RendererStartup(g_settings.screenWidth, g_settings.screenHeight)) {
        std::fprintf(stderr, "talvesk: the kit could not start: the renderer failed to start\n");
        g_backend->stop();
        g_backend.reset();
        return -1;
    }
    g_soundStarted = kit::SoundStartup(gl);
    if (!g_soundStarted) std::fprintf(stderr, "talvesk: the sound could not start; running without sound\n");
    installQuitSignals();
    g_started = true;
    return 0;
}

int ShutdownKit() {
    if (!g_started) return 0;
    if (g_soundStarted) kit::SoundShutdown();
    g_soundStarted = false;
    kit::RendererShutdown();
    g_backend->stop();
    g_backend.reset();
    restoreQuitSignals();
    g_started = false;
    g_windowClosed = false;
    g_quitRequested.store(false);
    kit::ReleaseDeviceKeys();
    return 0;
}

// Nonzero from the moment the window was closed, its display went away, a quit was requested or a quit
// signal came, until the kit stops.
int PumpWindowMessages() {
    if (!g_started) return -1;
    if (g_backend->pumpEvents()) g_windowClosed = true;
    return (g_windowClosed || g_quitRequested.load()) ? -1 : 0;
}

int ClearDrawTarget(const void*) {
    if (!g_started) return -1;
    kit::RendererClear();
    return 0;
}

int PresentFrame() {
    if (!g_started) return -1;
    int width = 0, height = 0;
    g_backend->drawableSize(width, height);
    kit::RendererPresent(width, height);
    g_backend->swap();
    return 0;
}
