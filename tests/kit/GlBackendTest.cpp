/*
 * Runs the kit on the gl backend through its public calls and checks the window, the input and the
 * failure to start. SetUp chooses the backend and a half-scale window, but each test calls
 * InitializeKit itself, so it can still change settings first. Input takes one path: an event is
 * pushed into SDL's queue, PumpWindowMessages turns it into kit state, and the read calls report
 * that state. A check made before the pump would see the old state. Where no GL 3.3 core context
 * can be made, the tests skip.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "GlFixture.h"
#include "kit/input.h"
#include "kit/system.h"

namespace {

// Only queues the event, which SDL copies; nothing changes in the kit until the next
// PumpWindowMessages. The scancode is the only key identity filled in, so the kit has to work from
// that and not from the key symbol.
void pushKey(SDL_Scancode sc, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = sc;
    SDL_PushEvent(&e);
}

class GlBackendTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The skip returns from SetUp at once, so the kit's settings below stay untouched.
        if (!drawtest::CanMakeGl33()) GTEST_SKIP() << drawtest::NO_GL33_REASON;
        kit::SelectBackend(kit::BackendKind::Gl);
        AllowWindowResize(1, 1);
        ChangeWindowMode(1);
        // Half of 1280 x 960 gives the 640 x 480 window on which the sizes and mouse positions in
        // the tests are based.
        SetWindowScale(0.5, -1);
    }
    // GoogleTest calls this after a skip or a failed start too, so ShutdownKit also runs when no
    // kit was started.
    void TearDown() override {
        ShutdownKit();
        ChangeWindowMode(0);
        SetWindowScale(1.0, -1);
        AllowWindowResize(0, 0);
        SetWindowCaption("Talvesk");
    }
};

}  // namespace

TEST_F(GlBackendTest, StartsOffscreenAndRunsFrames) {
    SetWindowCaption("弾幕テスト");
    Uint64 t0 = SDL_GetPerformanceCounter();
    ASSERT_EQ(InitializeKit(), 0);
    double ms = (SDL_GetPerformanceCounter() - t0) * 1000.0 / SDL_GetPerformanceFrequency();
    // The time is only reported, in the test's results and on the console; no limit is checked.
    RecordProperty("gl_startup_ms", std::to_string(ms));
    std::printf("Gl backend start-up: %.1f ms\n", ms);
    EXPECT_EQ(kit::CurrentBackend(), kit::BackendKind::Gl);

    SDL_Window* window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    EXPECT_EQ(w, 640);  // half of 1280 x 960
    EXPECT_EQ(h, 480);
    // SDL titles are UTF-8, while the caption was passed as a plain literal, so this also checks
    // the conversion.
    EXPECT_EQ(std::string(SDL_GetWindowTitle(window)), reinterpret_cast<const char*>(u8"弾幕テスト"));
    EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_RESIZABLE);
    EXPECT_FALSE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN);

    for (int frame = 0; frame < 5; frame++) {
        EXPECT_EQ(PresentFrame(), 0);
        EXPECT_EQ(PumpWindowMessages(), 0);
        EXPECT_EQ(ClearDrawTarget(nullptr), 0);
    }
}

TEST_F(GlBackendTest, KeyboardEventsArriveAsScanCodes) {
    ASSERT_EQ(InitializeKit(), 0);
    // code is the index at which ReadKeyboardState must report the key.
    const struct {
        SDL_Scancode sdl;
        int code;
    } keys[] = {
        {SDL_SCANCODE_ESCAPE, KEY_ESCAPE},
        {SDL_SCANCODE_RETURN, KEY_RETURN},
        {SDL_SCANCODE_LSHIFT, KEY_LSHIFT},
        {SDL_SCANCODE_Z, KEY_Z},
        {SDL_SCANCODE_X, KEY_X},
        {SDL_SCANCODE_C, KEY_C},
        {SDL_SCANCODE_F12, KEY_F12},
        {SDL_SCANCODE_UP, KEY_UP},
        {SDL_SCANCODE_LEFT, KEY_LEFT},
        {SDL_SCANCODE_RIGHT, KEY_RIGHT},
        {SDL_SCANCODE_DOWN, KEY_DOWN},
        {SDL_SCANCODE_DELETE, KEY_DELETE},
        {SDL_SCANCODE_LCTRL, 29},
        {SDL_SCANCODE_1, 2},
        {SDL_SCANCODE_7, 8},
        {SDL_SCANCODE_0, 11},
        {SDL_SCANCODE_D, 32},
        {SDL_SCANCODE_M, 50},
        {SDL_SCANCODE_Q, 16},
        {SDL_SCANCODE_P, 25},
        {SDL_SCANCODE_SPACE, 57},
        {SDL_SCANCODE_F1, 59},
        {SDL_SCANCODE_F10, 68},
        {SDL_SCANCODE_F11, 87},
        {SDL_SCANCODE_RSHIFT, 54},
        {SDL_SCANCODE_RCTRL, 157},
        {SDL_SCANCODE_PAGEUP, 201},
        {SDL_SCANCODE_PAGEDOWN, 209},
        {SDL_SCANCODE_HOME, 199},
        {SDL_SCANCODE_END, 207},
        {SDL_SCANCODE_INSERT, 210},
        {SDL_SCANCODE_BACKSPACE, 14},
        {SDL_SCANCODE_TAB, 15},
    };
    for (const auto& k : keys) {
        pushKey(k.sdl, true);
        ASSERT_EQ(PumpWindowMessages(), 0);
        char state[256];
        ReadKeyboardState(state);
        // All 256 entries are compared, so a key that sets a second code fails as well as one that
        // sets the wrong code. This needs each key released before the next row.
        for (int i = 0; i < 256; i++)
            ASSERT_EQ(state[i], i == k.code ? 1 : 0) << "SDL key " << k.sdl << " code " << i;
        pushKey(k.sdl, false);
        PumpWindowMessages();
        EXPECT_EQ(IsKeyDown(k.code), 0);
    }
    // A device key and an injected key on the same code: released only when both are up.
    pushKey(SDL_SCANCODE_Z, true);
    PumpWindowMessages();
    kit::InjectKey(KEY_Z, true);
    pushKey(SDL_SCANCODE_Z, false);
    PumpWindowMessages();
    EXPECT_EQ(IsKeyDown(KEY_Z), 1);
    // The device key is already up, so dropping the injected one is what releases the code.
    kit::ClearInjectedInput();
    EXPECT_EQ(IsKeyDown(KEY_Z), 0);
}

TEST_F(GlBackendTest, MouseIsReportedInVirtualScreenCoordinates) {
    ASSERT_EQ(InitializeKit(), 0);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 320;  // the middle of the 640 x 480 window
    e.motion.y = 120;
    SDL_PushEvent(&e);
    // SDL_Event is a union: clearing it keeps the motion fields from showing through in the button
    // event.
    e = {};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = 320;
    e.button.y = 120;
    SDL_PushEvent(&e);
    ASSERT_EQ(PumpWindowMessages(), 0);
    int x = -1, y = -1;
    EXPECT_EQ(ReadMousePosition(&x, &y), 0);
    // The window is half the virtual size, so (320, 120) doubles to (640, 240).
    EXPECT_EQ(x, 640);
    EXPECT_EQ(y, 240);
    EXPECT_EQ(ReadMouseButtons() & 1, 1);

    // A wider window shows the picture with bars left and right: 640 x 480 from x = 80.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 800, 480);
    e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 80;
    e.motion.y = 479;
    SDL_PushEvent(&e);
    PumpWindowMessages();
    ReadMousePosition(&x, &y);
    // The bars are (800 - 640) / 2 = 80 wide, so window x 80 is the picture's left edge: (80 - 80)
    // * 2 = 0. Row 479 doubles to 958.
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 958);
    EXPECT_EQ(PresentFrame(), 0);
}

// Text events reach the focused entry as cp932; Enter, seen as a key, ends the entry.
TEST_F(GlBackendTest, TextEventsReachTheFocusedEntry) {
    ASSERT_EQ(InitializeKit(), 0);
    // Text entries are cleared here and again at the end, so none is carried from one test to
    // another.
    kit::ResetTextInputs();
    int input = CreateTextInput(30, 0, 0, 0, 0, 0);
    ASSERT_EQ(ActivateTextInput(input), 0);
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // SDL delivers text as UTF-8, four bytes here; in cp932 the same two characters take three.
    std::snprintf(e.text.text, sizeof e.text.text, "%s", reinterpret_cast<const char*>(u8"aあ"));
    SDL_PushEvent(&e);
    // Queued behind the text and handled by the same pump, so the text must be taken in before
    // Enter ends the entry.
    pushKey(SDL_SCANCODE_RETURN, true);
    ASSERT_EQ(PumpWindowMessages(), 0);
    EXPECT_EQ(GetTextInputState(input), 1);
    char buffer[32];
    GetTextInputString(input, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "aあ");
    // Ending the entry also takes the focus away from it.
    EXPECT_EQ(GetActiveTextInput(), -1);
    pushKey(SDL_SCANCODE_RETURN, false);
    PumpWindowMessages();
    kit::ResetTextInputs();
}

TEST_F(GlBackendTest, ClosingTheWindowEndsTheLoop) {
    ASSERT_EQ(InitializeKit(), 0);
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    EXPECT_NE(PumpWindowMessages(), 0);
    // No second quit event was pushed: the request to end must persist from one pump to the next.
    EXPECT_NE(PumpWindowMessages(), 0);
}

TEST_F(GlBackendTest, FullScreenUsesTheDesktopModeAndSwitchesLive) {
    // Overrides SetUp's windowed mode before the start, so the window opens full screen.
    ChangeWindowMode(0);
    ASSERT_EQ(InitializeKit(), 0);
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    // SDL's desktop flag includes the plain full-screen bit, so the whole mask is compared;
    // testing for non-zero would also accept a real mode change.
    EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP, SDL_WINDOW_FULLSCREEN_DESKTOP);
    ChangeWindowMode(1);
    PumpWindowMessages();
    EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN, 0u);
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    // Leaving full screen must bring back the half-scale size.
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    EXPECT_EQ(PresentFrame(), 0);
}

TEST_F(GlBackendTest, NoDisplayIsAClearFailure) {
    // Empty means the variable was not set, which is restored differently from an empty value. The
    // text is copied because setenv may invalidate what getenv returned.
    std::optional<std::string> old;
    if (const char* v = std::getenv("SDL_VIDEODRIVER")) old = v;
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    testing::internal::CaptureStderr();
    int rc = InitializeKit();
    std::string err = testing::internal::GetCapturedStderr();
    // The environment belongs to the whole process, so it is put back before the checks, for the
    // tests that follow.
    if (old) {
        setenv("SDL_VIDEODRIVER", old->c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
    EXPECT_NE(rc, 0);
    EXPECT_FALSE(kit::IsKitStarted());
    EXPECT_NE(err.find("could not start"), std::string::npos) << err;
    // Without a started kit the pump must return non-zero, so a loop that runs while it returns 0
    // ends at once.
    EXPECT_NE(PumpWindowMessages(), 0);
}
