// The desktop backend: an SDL2 window with an OpenGL 3.3 core context (EGL on llvmpipe under
// SDL_VIDEODRIVER=offscreen, so it also runs without a display), its events and the first pad.
#include "platform/GlBackend.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/InputState.h"
#include "internal/Hooks.h"
#include "kit/input.h"
#include "kit/shell.h"
#include "platform/KeyMap.h"

namespace kit {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
constexpr Sint16 kStickDeadZone = 10000;  // about 30 % of the stick's travel
constexpr Sint16 kTriggerThreshold = 8000;

// The X display going away (the server ended, the session closed). Xlib's default answer is exit(1)
// from inside whatever X call noticed it: nothing is saved, and the exit's own clean-up then waits
// on the dead connection for ever. A handler that returns is no better: the X call then fails, and
// the GL driver does not check its calls. Mesa's software driver asks the window's size with
// XGetGeometry whenever it draws to the window after a swap; the failed call leaves the size as
// whatever its stack held (seen: 270 x 0), the driver makes the window's buffers that size, and its
// drawing threads crash on the frame's blit while the program is saving. So the loss ends the program
// on the spot, from inside the X call, before the driver gets its answer: what must not be lost is
// written (SetDisplayLossSave), and the process ends without the driver's clean-up, with exit code 0
// unless the program chose another (SetDisplayLossExitCode: the fatal-error report's 99).
// Only the frame loop's thread ends it: a loss noticed elsewhere is acted on at the loop's next pump
// or present. libX11 is reached through the copy SDL loaded, so the kit links nothing more.
std::atomic<bool> g_displayLost{false};
std::atomic<void (*)()> g_displayLossSave{nullptr};
std::atomic<int> g_displayLossExitCode{0};
std::atomic<bool> g_endingAfterLoss{false};
pthread_t g_loopThread;

// A write to the dead server's socket raises SIGPIPE, whose default ends the program before anything
// is saved. Ignored while the window is on X, the write fails and Xlib reports the loss instead.
struct sigaction g_previousPipeAction;
bool g_pipeIgnored = false;

using XIOErrorHandlerFn = int (*)(Display*);
using XIOErrorExitHandlerFn = void (*)(Display*, void*);

// Saves and ends the process once the display is lost, on the loop's thread. Returns when the display
// is still there, on another thread, and while the save itself runs (a save that fails ends through
// the fatal-error report, whose own pump then sees a closed window).
void endIfDisplayLost() {
    if (!g_displayLost.load() || !pthread_equal(pthread_self(), g_loopThread)) return;
    if (g_endingAfterLoss.exchange(true)) return;
    if (void (*save)() = g_displayLossSave.load()) save();
    std::fflush(nullptr);
    _exit(g_displayLossExitCode.load());
}

int onDisplayLost(Display*) {
    if (!g_displayLost.exchange(true)) std::fprintf(stderr, "talvesk: the display went away\n");
    endIfDisplayLost();
    return 0;
}

void keepRunningAfterDisplayLoss(Display*, void*) {}

// A request the server refused, as the server ending tears the window down under a frame being shown:
// Xlib's default prints it and exits. The display counts as lost from then on: the driver's size
// query fails the same way.
int onDisplayError(Display*, XErrorEvent* error) {
    if (!g_displayLost.exchange(true))
        std::fprintf(stderr, "talvesk: the display refused a request (X error %d); ending\n",
                     static_cast<int>(error->error_code));
    endIfDisplayLost();
    return 0;
}

void watchX11Display(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (x11 == nullptr) return;
    auto setHandler =
        reinterpret_cast<XIOErrorHandlerFn (*)(XIOErrorHandlerFn)>(dlsym(x11, "XSetIOErrorHandler"));
    auto setErrorHandler = reinterpret_cast<XErrorHandler (*)(XErrorHandler)>(dlsym(x11, "XSetErrorHandler"));
    auto setExitHandler = reinterpret_cast<void (*)(Display*, XIOErrorExitHandlerFn, void*)>(
        dlsym(x11, "XSetIOErrorExitHandler"));
    g_loopThread = pthread_self();
    // Without the exit handler (libX11 before 1.7) a loss noticed off the loop's thread still exits.
    if (setHandler != nullptr) setHandler(onDisplayLost);
    if (setErrorHandler != nullptr) setErrorHandler(onDisplayError);
    if (setExitHandler != nullptr)
        setExitHandler(info.info.x11.display, keepRunningAfterDisplayLoss, nullptr);
    dlclose(x11);  // SDL keeps the library loaded
    if (!g_pipeIgnored) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        g_pipeIgnored = sigaction(SIGPIPE, &ignore, &g_previousPipeAction) == 0;
    }
}

void restorePipeSignal() {
    if (g_pipeIgnored) sigaction(SIGPIPE, &g_previousPipeAction, nullptr);
    g_pipeIgnored = false;
}

// Pad buttons 1..12 (bits 4..15) in the usual order of PC pads: the four face buttons from the
// left one clockwise, shoulders, triggers, Start, Back, stick clicks. The game's default key
// configuration then puts Shot on the bottom face button, Bomb on the left one, Slow on the right
// trigger, Start on Start and Dress on the left shoulder.
enum PadInput {
    FaceWest,
    FaceSouth,
    FaceEast,
    FaceNorth,
    LeftShoulder,
    RightShoulder,
    LeftTrigger,
    RightTrigger,
    StartButton,
    BackButton,
    LeftStick,
    RightStick,
    PadInputCount
};

class GlBackend : public Backend {
  public:
    ~GlBackend() override { stop(); }

    bool start(const WindowSettings& settings, std::string& error) override {
        settings_ = settings;
        g_displayLost.store(false);
        g_endingAfterLoss.store(false);
        // The kit's own handlers turn SIGTERM and SIGINT into a quit (System.cpp).
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, settings.runWhileInactive ? "1" : "0");
        SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
        if (SDL_InitSubSystem(kSubsystems) != 0) {
            error = std::string("no display to open a window on (") + SDL_GetError() +
                    "); set SDL_VIDEODRIVER=offscreen to run without one";
            return false;
        }
        videoStarted_ = true;
        padsStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;

        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

        window_ =
            SDL_CreateWindow(settings.captionUtf8.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             settings.windowWidth(), settings.windowHeight(), windowFlags(settings));
        if (window_ == nullptr) {
            error = std::string("the window could not be made (") + SDL_GetError() + ")";
            stop();
            return false;
        }
        context_ = SDL_GL_CreateContext(window_);
        if (context_ == nullptr || SDL_GL_MakeCurrent(window_, context_) != 0) {
            error = std::string("no OpenGL 3.3 core context (") + SDL_GetError() + ")";
            stop();
            return false;
        }
        GLint major = 0, minor = 0;
        glGetIntegerv(GL_MAJOR_VERSION, &major);
        glGetIntegerv(GL_MINOR_VERSION, &minor);
        if (major < 3 || (major == 3 && minor < 3)) {
            error = "OpenGL 3.3 is needed, the driver gives " + std::to_string(major) + "." +
                    std::to_string(minor);
            stop();
            return false;
        }
        const char* vsync = std::getenv("TALVESK_VSYNC");
        SDL_GL_SetSwapInterval(vsync != nullptr && std::strcmp(vsync, "0") == 0 ? 0 : 1);

        Uint32 flags = SDL_GetWindowFlags(window_);
        focused_ = (flags & SDL_WINDOW_INPUT_FOCUS) != 0;
        minimized_ = (flags & SDL_WINDOW_MINIMIZED) != 0;
        SDL_GetMouseState(&mouseX_, &mouseY_);
        SDL_StopTextInput();  // text events only while a text entry has the keyboard
        setIcon(settings);
        openFirstPad();
        watchX11Display(window_);
        return true;
    }

    void stop() override {
        // A lost display takes no more calls: window, context and SDL are left to the process's end
        // (reached when a save after the loss failed and the fatal-error report shuts the kit down).
        if (g_displayLost.load()) {
            pad_ = nullptr;
            context_ = nullptr;
            window_ = nullptr;
            padsStarted_ = videoStarted_ = false;
            return;
        }
        restorePipeSignal();
        closePad();
        if (context_) SDL_GL_DeleteContext(context_);
        context_ = nullptr;
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
        if (padsStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        padsStarted_ = false;
        if (videoStarted_) SDL_QuitSubSystem(kSubsystems);
        videoStarted_ = false;
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }

    bool pumpEvents() override {
        endIfDisplayLost();
        if (g_displayLost.load()) return true;
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e);
        // A window that may not run in the background waits here until it is active again.
        while (!closed_ && !g_displayLost.load() && !settings_.runWhileInactive &&
               (!focused_ || minimized_) && !IsHeadless()) {
            if (SDL_WaitEventTimeout(&e, 100)) handle(e);
        }
        return closed_ || g_displayLost.load();
    }

    // Asked first when a frame is shown, before anything is drawn to the window.
    void drawableSize(int& width, int& height) override {
        endIfDisplayLost();
        SDL_GL_GetDrawableSize(window_, &width, &height);
    }

    void swap() override {
        if (!g_displayLost.load()) SDL_GL_SwapWindow(window_);
    }

    void applyWindowMode(const WindowSettings& settings) override {
        settings_ = settings;
        SDL_SetWindowResizable(window_, settings.resizable ? SDL_TRUE : SDL_FALSE);
        if (settings.windowed) {
            SDL_SetWindowFullscreen(window_, 0);
            SDL_SetWindowSize(window_, settings.windowWidth(), settings.windowHeight());
        } else {
            SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
    }

    void setCaption(const std::string& utf8) override { SDL_SetWindowTitle(window_, utf8.c_str()); }

    // SDL copies the pixels into the window's icon property (X11: _NET_WM_ICON).
    void setIcon(const WindowSettings& settings) override {
        if (window_ == nullptr || g_displayLost.load() || settings.iconRgba.empty()) return;
        SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<std::uint8_t*>(settings.iconRgba.data()), settings.iconWidth, settings.iconHeight, 32,
            settings.iconWidth * 4, SDL_PIXELFORMAT_RGBA32);
        if (icon == nullptr) return;
        SDL_SetWindowIcon(window_, icon);
        SDL_FreeSurface(icon);
    }

    int padBits(int pad) override {
        if (pad != 1 || pad_ == nullptr) return 0;
        auto button = [this](SDL_GameControllerButton b) {
            return SDL_GameControllerGetButton(pad_, b) != 0;
        };
        auto axis = [this](SDL_GameControllerAxis a) { return SDL_GameControllerGetAxis(pad_, a); };
        int bits = 0;
        Sint16 x = axis(SDL_CONTROLLER_AXIS_LEFTX), y = axis(SDL_CONTROLLER_AXIS_LEFTY);
        if (button(SDL_CONTROLLER_BUTTON_DPAD_DOWN) || y > kStickDeadZone) bits |= 1 << 0;
        if (button(SDL_CONTROLLER_BUTTON_DPAD_LEFT) || x < -kStickDeadZone) bits |= 1 << 1;
        if (button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || x > kStickDeadZone) bits |= 1 << 2;
        if (button(SDL_CONTROLLER_BUTTON_DPAD_UP) || y < -kStickDeadZone) bits |= 1 << 3;
        bool down[PadInputCount] = {
            button(SDL_CONTROLLER_BUTTON_X),
            button(SDL_CONTROLLER_BUTTON_A),
            button(SDL_CONTROLLER_BUTTON_B),
            button(SDL_CONTROLLER_BUTTON_Y),
            button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER),
            button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER),
            axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT) > kTriggerThreshold,
            axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > kTriggerThreshold,
            button(SDL_CONTROLLER_BUTTON_START),
            button(SDL_CONTROLLER_BUTTON_BACK),
            button(SDL_CONTROLLER_BUTTON_LEFTSTICK),
            button(SDL_CONTROLLER_BUTTON_RIGHTSTICK),
        };
        for (int i = 0; i < PadInputCount; i++) {
            if (down[i]) bits |= 1 << (4 + i);
        }
        return bits;
    }

    int mouseButtons() override { return mouseButtons_; }

    // Window coordinates back through the letterbox to the virtual screen.
    void mousePosition(int& x, int& y) override {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        ScreenPlacement p = PlaceScreen(ww, wh);
        if (p.width <= 0 || p.height <= 0) {
            x = y = 0;
            return;
        }
        x = static_cast<int>(
            std::floor(static_cast<double>(mouseX_ - p.x) * settings_.screenWidth / p.width));
        y = static_cast<int>(
            std::floor(static_cast<double>(mouseY_ - p.y) * settings_.screenHeight / p.height));
    }

    void setTextEvents(bool on) override {
        if (on) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }

  private:
    static Uint32 windowFlags(const WindowSettings& settings) {
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
        if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
        if (!settings.windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        return flags;
    }

    void handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                closed_ = true;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        closed_ = true;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        focused_ = true;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        focused_ = false;
                        ReleaseDeviceKeys();  // keys released elsewhere never reach us
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        minimized_ = true;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                    case SDL_WINDOWEVENT_SHOWN:
                        minimized_ = false;
                        break;
                    default:
                        break;  // resizes: the size is read at each present
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                int code = KeyCodeFromSdl(e.key.keysym.scancode);
                SetDeviceKey(code, e.type == SDL_KEYDOWN);
                if (e.type == SDL_KEYDOWN) PressTextKey(code);  // repeats too: editing keys repeat
                break;
            }
            case SDL_TEXTINPUT:
                TypeText(e.text.text);
                break;
            case SDL_TEXTEDITING:
                SetImeComposition(e.edit.text);
                break;
            case SDL_MOUSEMOTION:
                mouseX_ = e.motion.x;
                mouseY_ = e.motion.y;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                int bit = e.button.button == SDL_BUTTON_LEFT     ? 1
                          : e.button.button == SDL_BUTTON_RIGHT  ? 2
                          : e.button.button == SDL_BUTTON_MIDDLE ? 4
                                                                 : 0;
                if (e.type == SDL_MOUSEBUTTONDOWN) {
                    mouseButtons_ |= bit;
                } else {
                    mouseButtons_ &= ~bit;
                }
                mouseX_ = e.button.x;
                mouseY_ = e.button.y;
                break;
            }
            case SDL_CONTROLLERDEVICEADDED:
                if (pad_ == nullptr) openPad(e.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                if (pad_ != nullptr && e.cdevice.which == padId_) {
                    closePad();
                    openFirstPad();
                }
                break;
            default:
                break;
        }
    }

    void openPad(int deviceIndex) {
        if (!padsStarted_ || !SDL_IsGameController(deviceIndex)) return;
        pad_ = SDL_GameControllerOpen(deviceIndex);
        if (pad_) padId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_));
    }

    void openFirstPad() {
        if (!padsStarted_) return;
        for (int i = 0; i < SDL_NumJoysticks() && pad_ == nullptr; i++) openPad(i);
    }

    void closePad() {
        if (pad_) SDL_GameControllerClose(pad_);
        pad_ = nullptr;
        padId_ = -1;
    }

    WindowSettings settings_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    SDL_GameController* pad_ = nullptr;
    SDL_JoystickID padId_ = -1;
    bool videoStarted_ = false;
    bool padsStarted_ = false;
    bool closed_ = false;
    bool focused_ = true;
    bool minimized_ = false;
    int mouseX_ = 0, mouseY_ = 0;
    int mouseButtons_ = 0;
};

}  // namespace

std::unique_ptr<Backend> MakeGlBackend() { return std::make_unique<GlBackend>(); }

void SetDisplayLossSave(void (*save)()) { g_displayLossSave.store(save); }
void SetDisplayLossExitCode(int code) { g_displayLossExitCode.store(code); }

}  // namespace kit
