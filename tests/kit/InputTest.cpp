/*
 * Keys and pad buttons are injected by code and read back through ReadKeyboardState, IsKeyDown and
 * ReadPadButtons, with no device behind them.
 */
#include <gtest/gtest.h>

#include "kit/input.h"

class InputTest : public ::testing::Test {
  protected:
    // Injected state outlives a test, so what one test holds down would still show in the next
    // without this.
    void TearDown() override { kit::ClearInjectedInput(); }
};

TEST_F(InputTest, InjectedKeysAreSeenUntilReleasedOrCleared) {
    kit::InjectKey(KEY_Z, true);
    kit::InjectKey(KEY_F12, true);
    kit::InjectKey(300, true);  // outside the table: ignored
    kit::InjectKey(-1, true);
    char keys[256];
    ASSERT_EQ(ReadKeyboardState(keys), 0);
    for (int i = 0; i < 256; i++) EXPECT_EQ(keys[i], (i == KEY_Z || i == KEY_F12) ? 1 : 0) << i;
    EXPECT_EQ(IsKeyDown(KEY_Z), 1);
    EXPECT_EQ(IsKeyDown(KEY_X), 0);
    EXPECT_EQ(IsKeyDown(256), 0);
    EXPECT_EQ(IsKeyDown(-1), 0);

    kit::InjectKey(KEY_Z, false);
    EXPECT_EQ(IsKeyDown(KEY_Z), 0);
    EXPECT_EQ(IsKeyDown(KEY_F12), 1);
    kit::ClearInjectedInput();
    ReadKeyboardState(keys);
    for (int i = 0; i < 256; i++) EXPECT_EQ(keys[i], 0) << i;
}

TEST_F(InputTest, InjectedPadBitsStandForTheFirstPad) {
    EXPECT_EQ(ReadPadButtons(1), 0);  // no pad on the null backend
    // Bits 0 and 5 are 1 + 32 = 33, or 0x21.
    kit::InjectPadButtons((1 << 0) | (1 << 5));
    EXPECT_EQ(ReadPadButtons(1), 0x21);
    EXPECT_EQ(ReadPadButtons(2), 0);
    // A value of -1 takes the injected pad away; its bits are not read as buttons held down.
    kit::InjectPadButtons(-1);
    EXPECT_EQ(ReadPadButtons(1), 0);
    kit::InjectPadButtons(0x10);
    kit::ClearInjectedInput();
    EXPECT_EQ(ReadPadButtons(1), 0);
}
