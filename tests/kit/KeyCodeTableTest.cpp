// The keyboard's codes: SDL's scancodes become the 256 scan codes of the PC keyboard's numbering that
// the game reads (extended keys at 0x80 + their code). Each run of consecutive codes is checked at both
// ends, and keys outside the table give code 0, which is never reported as down.
#include <gtest/gtest.h>

#include <SDL.h>

#include "../../kit/src/platform/KeyMap.h"
#include "GlFixture.h"
#include "kit/input.h"
#include "kit/system.h"

// Each row pairs an SDL scancode with the code the map must give. The run 1 to 9, for example,
// starts at 0x02 and ends at 0x02 + 8 = 0x0A, and 0 follows at 0x0B. The last two rows are the
// highest index below SDL_NUM_SCANCODES and that count itself, so the lookup has to check its
// upper bound before it reads a table.
TEST(KeyCodeTable, EachRunOfCodesAtBothEnds) {
    const struct {
        SDL_Scancode sdl;
        int code;
    } keys[] = {
        {SDL_SCANCODE_ESCAPE, 0x01},
        {SDL_SCANCODE_1, 0x02},
        {SDL_SCANCODE_9, 0x0A},
        {SDL_SCANCODE_0, 0x0B},
        {SDL_SCANCODE_MINUS, 0x0C},
        {SDL_SCANCODE_BACKSPACE, 0x0E},
        {SDL_SCANCODE_TAB, 0x0F},
        {SDL_SCANCODE_Q, 0x10},
        {SDL_SCANCODE_P, 0x19},
        {SDL_SCANCODE_RIGHTBRACKET, 0x1B},
        {SDL_SCANCODE_RETURN, 0x1C},
        {SDL_SCANCODE_LCTRL, 0x1D},
        {SDL_SCANCODE_A, 0x1E},
        {SDL_SCANCODE_D, 0x20},
        {SDL_SCANCODE_L, 0x26},
        {SDL_SCANCODE_GRAVE, 0x29},
        {SDL_SCANCODE_LSHIFT, 0x2A},
        {SDL_SCANCODE_BACKSLASH, 0x2B},
        {SDL_SCANCODE_Z, 0x2C},
        {SDL_SCANCODE_X, 0x2D},
        {SDL_SCANCODE_C, 0x2E},
        {SDL_SCANCODE_M, 0x32},
        {SDL_SCANCODE_SLASH, 0x35},
        {SDL_SCANCODE_RSHIFT, 0x36},
        {SDL_SCANCODE_KP_MULTIPLY, 0x37},
        {SDL_SCANCODE_LALT, 0x38},
        {SDL_SCANCODE_SPACE, 0x39},
        {SDL_SCANCODE_CAPSLOCK, 0x3A},
        {SDL_SCANCODE_F1, 0x3B},
        {SDL_SCANCODE_F10, 0x44},
        {SDL_SCANCODE_NUMLOCKCLEAR, 0x45},
        {SDL_SCANCODE_KP_7, 0x47},
        {SDL_SCANCODE_KP_0, 0x52},
        {SDL_SCANCODE_KP_PERIOD, 0x53},
        {SDL_SCANCODE_NONUSBACKSLASH, 0x56},
        {SDL_SCANCODE_F11, 0x57},
        {SDL_SCANCODE_F12, 0x58},
        {SDL_SCANCODE_F13, 0x64},
        {SDL_SCANCODE_F15, 0x66},
        {SDL_SCANCODE_INTERNATIONAL2, 0x70},
        {SDL_SCANCODE_INTERNATIONAL3, 0x7D},
        {SDL_SCANCODE_KP_EQUALS, 0x8D},
        {SDL_SCANCODE_KP_ENTER, 0x9C},
        {SDL_SCANCODE_RCTRL, 0x9D},
        {SDL_SCANCODE_KP_DIVIDE, 0xB5},
        {SDL_SCANCODE_RALT, 0xB8},
        {SDL_SCANCODE_PAUSE, 0xC5},
        {SDL_SCANCODE_HOME, 0xC7},
        {SDL_SCANCODE_UP, 0xC8},
        {SDL_SCANCODE_PAGEUP, 0xC9},
        {SDL_SCANCODE_LEFT, 0xCB},
        {SDL_SCANCODE_RIGHT, 0xCD},
        {SDL_SCANCODE_END, 0xCF},
        {SDL_SCANCODE_DOWN, 0xD0},
        {SDL_SCANCODE_DELETE, 0xD3},
        {SDL_SCANCODE_LGUI, 0xDB},
        {SDL_SCANCODE_APPLICATION, 0xDD},
        // Not in the table: code 0.
        {SDL_SCANCODE_UNKNOWN, 0},
        {SDL_SCANCODE_F16, 0},
        {SDL_SCANCODE_F24, 0},
        {static_cast<SDL_Scancode>(SDL_NUM_SCANCODES - 1), 0},
        {SDL_NUM_SCANCODES, 0},
    };
    for (const auto& k : keys) EXPECT_EQ(kit::KeyCodeFromSdl(k.sdl), k.code) << "SDL scancode " << k.sdl;
    // The KEY_ constants are what callers pass to IsKeyDown, so they must equal the mapped codes:
    // KEY_Z and the row for SDL_SCANCODE_Z are both 0x2C.
    EXPECT_EQ(KEY_Z, 0x2C);
    EXPECT_EQ(KEY_F12, 0x58);
    EXPECT_EQ(KEY_DELETE, 0xD3);
}

// Injection takes codes 0 to 255 as they are, without the SDL map. Code 0 can therefore be set
// here, although a real key that maps to 0 leaves it up.
TEST(KeyCodeTable, BothEndsOfTheCodesCountAndNothingBeyond) {
    // A plain TEST has no fixture to clear the injected keys, so the test does it at both ends.
    kit::ClearInjectedInput();
    kit::InjectKey(0, true);
    kit::InjectKey(255, true);
    kit::InjectKey(256, true);
    char keys[256];
    ASSERT_EQ(ReadKeyboardState(keys), 0);
    for (int i = 0; i < 256; i++) EXPECT_EQ(keys[i], i == 0 || i == 255 ? 1 : 0) << i;
    EXPECT_EQ(IsKeyDown(0), 1);
    EXPECT_EQ(IsKeyDown(255), 1);
    EXPECT_EQ(IsKeyDown(256), 0);
    kit::InjectKey(255, false);
    EXPECT_EQ(IsKeyDown(255), 0);
    kit::ClearInjectedInput();
}

namespace {
class KeyCodeDesktop : public ::testing::Test {
  protected:
    // The skip comes first, so a machine without OpenGL 3.3 opens no window. Backend, window mode
    // and scale are chosen before InitializeKit so that the start can use them.
    void SetUp() override {
        if (!drawtest::CanMakeGl33()) GTEST_SKIP() << drawtest::NO_GL33_REASON;
        kit::SelectBackend(kit::BackendKind::Gl);
        ChangeWindowMode(1);
        SetWindowScale(0.5, -1);
        ASSERT_EQ(InitializeKit(), 0);
    }
    // GoogleTest runs this after a skipped SetUp too, so ShutdownKit may be called with no kit
    // started. Window mode and scale are put back for the tests that follow.
    void TearDown() override {
        ShutdownKit();
        ChangeWindowMode(0);
        SetWindowScale(1.0, -1);
    }
};
}  // namespace

// A key the table lacks, pressed on the desktop backend, leaves every code up.
TEST_F(KeyCodeDesktop, AnUntrackedKeyIsNeverDown) {
    // F24 has no code and F12 has one. The F12 pass shows that pushed events do reach the key
    // state; without it the F24 pass would also succeed if no event arrived.
    for (SDL_Scancode sc : {SDL_SCANCODE_F24, SDL_SCANCODE_F12}) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.scancode = sc;
        // SDL copies the event into its queue, so the same variable can be changed and pushed
        // again for the release. The key state is read only after PumpWindowMessages has taken the
        // event out.
        SDL_PushEvent(&e);
        ASSERT_EQ(PumpWindowMessages(), 0);
        char keys[256];
        ReadKeyboardState(keys);
        for (int i = 0; i < 256; i++)
            EXPECT_EQ(keys[i], sc == SDL_SCANCODE_F12 && i == KEY_F12 ? 1 : 0)
                << "scancode " << sc << " code " << i;
        // The release keeps a key from staying down into the next pass or a later test.
        e.type = SDL_KEYUP;
        e.key.state = SDL_RELEASED;
        SDL_PushEvent(&e);
        PumpWindowMessages();
    }
}
