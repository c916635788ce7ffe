// The first pad as the desktop backend reads it, through a virtual game controller: the stick's dead
// zone and the triggers' threshold at their exact edges, and the bit each button and direction gives
// (bit 0 down, 1 left, 2 right, 3 up; bits 4 to 15 the pad's buttons 1 to 12 in order).
#include <gtest/gtest.h>

#include <SDL.h>

#include "GlFixture.h"
#include "kit/input.h"
#include "kit/system.h"

namespace {

constexpr int DOWN = 1 << 0, LEFT = 1 << 1, RIGHT = 1 << 2, UP = 1 << 3;

class PadStick : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!drawtest::CanMakeGl33()) GTEST_SKIP() << drawtest::NO_GL33_REASON;
        kit::SelectBackend(kit::BackendKind::Gl);
        ChangeWindowMode(1);
        SetWindowScale(0.5, -1);
        SetRunWhileInactive(1);  // the hidden window has no focus: the pad must still count
        ASSERT_EQ(InitializeKit(), 0);
        device_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                            SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(device_, 0) << "no virtual pad: " << SDL_GetError();
        PumpWindowMessages();  // the kit sees the pad arrive and opens it
        // A second hold on the same pad, to move its sticks and press its buttons.
        joystick_ = SDL_JoystickOpen(device_);
        controller_ = SDL_GameControllerOpen(device_);
        ASSERT_NE(joystick_, nullptr);
        ASSERT_NE(controller_, nullptr);
    }
    void TearDown() override {
        if (controller_ != nullptr) SDL_GameControllerClose(controller_);
        if (joystick_ != nullptr) SDL_JoystickClose(joystick_);
        if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
        ShutdownKit();
        ChangeWindowMode(0);
        SetWindowScale(1.0, -1);
        SetRunWhileInactive(0);
    }
    // Sets a stick axis to a raw value and returns the pad bits of the next frame.
    int axisBits(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(joystick_, axis, value);
        PumpWindowMessages();
        EXPECT_EQ(SDL_GameControllerGetAxis(controller_, axis), value);
        int bits = ReadPadButtons(1);
        SDL_JoystickSetVirtualAxis(joystick_, axis, 0);
        PumpWindowMessages();
        return bits;
    }
    // A trigger pulled so that the controller reads `level` (0 released .. 32767 full): the frame's bits.
    // The controller scales the raw axis onto the trigger's range, so the raw value is searched for.
    int triggerBits(SDL_GameControllerAxis axis, int level) {
        int bits = -1;
        for (int raw = -32768 + 2 * level - 8; raw <= -32768 + 2 * level + 8; raw++) {
            SDL_JoystickSetVirtualAxis(joystick_, axis, static_cast<Sint16>(raw));
            PumpWindowMessages();
            if (SDL_GameControllerGetAxis(controller_, axis) == level) {
                bits = ReadPadButtons(1);
                break;
            }
        }
        EXPECT_NE(bits, -1) << "no raw value reads " << level;
        SDL_JoystickSetVirtualAxis(joystick_, axis, -32768);
        PumpWindowMessages();
        return bits;
    }
    int buttonBits(SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(joystick_, button, 1);
        PumpWindowMessages();
        int bits = ReadPadButtons(1);
        SDL_JoystickSetVirtualButton(joystick_, button, 0);
        PumpWindowMessages();
        return bits;
    }

    int device_ = -1;
    SDL_Joystick* joystick_ = nullptr;
    SDL_GameController* controller_ = nullptr;
};

}  // namespace

TEST_F(PadStick, TheStickCountsOnlyBeyondItsDeadZone) {
    for (SDL_GameControllerAxis a : {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT}) {
        SDL_JoystickSetVirtualAxis(joystick_, a, -32768);  // triggers at rest
    }
    PumpWindowMessages();
    ASSERT_EQ(ReadPadButtons(1), 0);
    struct Case {
        SDL_GameControllerAxis axis;
        Sint16 value;
        int bits;
    } cases[] = {
        {SDL_CONTROLLER_AXIS_LEFTY, 0, 0},
        {SDL_CONTROLLER_AXIS_LEFTY, 10000, 0},
        {SDL_CONTROLLER_AXIS_LEFTY, 10001, DOWN},
        {SDL_CONTROLLER_AXIS_LEFTY, 32767, DOWN},
        {SDL_CONTROLLER_AXIS_LEFTY, -10000, 0},
        {SDL_CONTROLLER_AXIS_LEFTY, -10001, UP},
        {SDL_CONTROLLER_AXIS_LEFTY, -32768, UP},
        {SDL_CONTROLLER_AXIS_LEFTX, 10000, 0},
        {SDL_CONTROLLER_AXIS_LEFTX, 10001, RIGHT},
        {SDL_CONTROLLER_AXIS_LEFTX, 32767, RIGHT},
        {SDL_CONTROLLER_AXIS_LEFTX, -10000, 0},
        {SDL_CONTROLLER_AXIS_LEFTX, -10001, LEFT},
        {SDL_CONTROLLER_AXIS_LEFTX, -32768, LEFT},
        // The right stick steers nothing.
        {SDL_CONTROLLER_AXIS_RIGHTX, 32767, 0},
        {SDL_CONTROLLER_AXIS_RIGHTY, -32768, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(axisBits(c.axis, c.value), c.bits) << "axis " << c.axis << " at " << c.value;
    }
    // The triggers are buttons 7 and 8 (bits 10 and 11) once pulled past about a quarter.
    struct Trigger {
        SDL_GameControllerAxis axis;
        int level;
        int bits;
    } triggers[] = {
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 8000, 0},
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 8001, 1 << 10},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 8000, 0},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 8001, 1 << 11},
    };
    for (const Trigger& t : triggers) {
        EXPECT_EQ(triggerBits(t.axis, t.level), t.bits) << "trigger " << t.axis << " at " << t.level;
    }
}

TEST_F(PadStick, EachButtonAndDirectionHasItsBit) {
    for (SDL_GameControllerAxis a : {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT}) {
        SDL_JoystickSetVirtualAxis(joystick_, a, -32768);
    }
    PumpWindowMessages();
    struct Case {
        SDL_GameControllerButton button;
        int bits;
    } cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, DOWN},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, LEFT},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, RIGHT},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, UP},
        // Buttons 1 to 12: the face buttons from the left one clockwise, shoulders, (triggers,) Start,
        // Back, the stick clicks.
        {SDL_CONTROLLER_BUTTON_X, 1 << 4},
        {SDL_CONTROLLER_BUTTON_A, 1 << 5},
        {SDL_CONTROLLER_BUTTON_B, 1 << 6},
        {SDL_CONTROLLER_BUTTON_Y, 1 << 7},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 1 << 8},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 1 << 9},
        {SDL_CONTROLLER_BUTTON_START, 1 << 12},
        {SDL_CONTROLLER_BUTTON_BACK, 1 << 13},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, 1 << 14},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, 1 << 15},
        // Buttons the game has no bit for.
        {SDL_CONTROLLER_BUTTON_GUIDE, 0},
        {SDL_CONTROLLER_BUTTON_MISC1, 0},
        {SDL_CONTROLLER_BUTTON_PADDLE1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(buttonBits(c.button), c.bits) << "button " << c.button;
    // A pad that goes away reads no bits.
    SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_A, 1);
    PumpWindowMessages();
    ASSERT_EQ(ReadPadButtons(1), 1 << 5);
    SDL_GameControllerClose(controller_);
    SDL_JoystickClose(joystick_);
    controller_ = nullptr;
    joystick_ = nullptr;
    SDL_JoystickDetachVirtual(device_);
    device_ = -1;
    PumpWindowMessages();
    EXPECT_EQ(ReadPadButtons(1), 0);
}
