// Text entry handles and the injected mouse, on the null backend.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kit/draw.h"
#include "kit/input.h"
#include "kit/system.h"

namespace text_input_test {

namespace {

std::string utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

class TextInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        kit::SelectBackend(kit::BackendKind::Null);
        ASSERT_EQ(InitializeKit(), 0);
        kit::ResetTextInputs();
    }
    void TearDown() override {
        kit::ResetTextInputs();
        kit::ClearInjectedInput();
        kit::SetDrawRecording(false);
        kit::ClearDrawRecords();
        ShutdownKit();
        kit::SelectBackend(kit::BackendKind::Gl);
    }
    static std::string read(int handle) {
        char buffer[256];
        GetTextInputString(handle, buffer, sizeof buffer);
        return buffer;
    }
};

}  // namespace

TEST_F(TextInputTest, EnterFinishesTheEntryAndDropsTheFocus) {
    int input = CreateTextInput(30, 0, 0, 0, 0, 0);
    ASSERT_GT(input, 0);
    kit::TypeText("lost");  // no focus yet: nothing arrives
    EXPECT_EQ(read(input), "");
    ASSERT_EQ(ActivateTextInput(input), 0);
    EXPECT_EQ(GetActiveTextInput(), input);
    EXPECT_EQ(SetTextInputString(input, "Game"), 0);
    kit::TypeText("Obj");
    EXPECT_EQ(GetTextInputState(input), 0);
    kit::PressTextKey(KEY_ESCAPE);  // cancelling not allowed: still editing
    EXPECT_EQ(GetTextInputState(input), 0);
    kit::PressTextKey(KEY_RETURN);
    EXPECT_EQ(GetTextInputState(input), 1);
    EXPECT_EQ(GetActiveTextInput(), -1);
    EXPECT_EQ(read(input), "GameObj");
    kit::TypeText("x");  // after the end nothing more arrives
    EXPECT_EQ(read(input), "GameObj");
    ActivateTextInput(input);  // a new entry starts editing again with the text kept
    EXPECT_EQ(GetTextInputState(input), 0);
    EXPECT_EQ(read(input), "GameObj");

    int cancellable = CreateTextInput(10, 1, 0, 0, 0, 0);
    ActivateTextInput(cancellable);  // takes the focus from the first
    EXPECT_EQ(GetActiveTextInput(), cancellable);
    kit::PressTextKey(KEY_ESCAPE);
    EXPECT_EQ(GetTextInputState(cancellable), 2);
    EXPECT_EQ(GetActiveTextInput(), -1);
}

// Typed UTF-8 becomes cp932; the limit counts characters, the copy-out counts the caller's bytes.
TEST_F(TextInputTest, TheTextNeverExceedsTheLimitNorTheCallersBuffer) {
    int input = CreateTextInput(30, 0, 0, 0, 0, 0);
    ActivateTextInput(input);
    std::string kana;
    for (int i = 0; i < 35; i++) kana += utf8(u8"あ");
    kit::TypeText(kana.c_str());
    std::string all = read(input);
    EXPECT_EQ(all.size(), 60u);  // 30 two-byte characters
    EXPECT_EQ(all.substr(0, 2), "あ");

    char buffer[40];
    std::memset(buffer, 'Z', sizeof buffer);
    EXPECT_EQ(GetTextInputString(input, buffer, 32), 30);  // 15 whole characters and the zero
    EXPECT_EQ(buffer[30], '\0');
    EXPECT_EQ(buffer[31], 'Z');
    for (int i = 32; i < 40; i++) EXPECT_EQ(buffer[i], 'Z') << i;

    // A one-byte character followed by two-byte ones: the cut never splits a character.
    SetTextInputString(input, ("a" + kana).c_str());
    EXPECT_EQ(read(input).size(), 1u + 29u * 2u);        // the limit of 30 characters cuts the rest
    EXPECT_EQ(GetTextInputString(input, buffer, 5), 3);  // "a" and one character; a half would not fit
    EXPECT_EQ(GetTextInputString(input, buffer, 1), 0);
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(GetTextInputString(input, buffer, 0), -1);
    EXPECT_EQ(GetTextInputString(input, nullptr, 8), -1);

    int ascii = CreateTextInput(30, 0, 0, 0, 0, 0);
    ActivateTextInput(ascii);
    kit::TypeText(std::string(40, 'q').c_str());
    EXPECT_EQ(read(ascii), std::string(30, 'q'));
}

TEST_F(TextInputTest, EditingKeysMoveByWholeCharacters) {
    int input = CreateTextInput(30, 0, 0, 0, 0, 0);
    ActivateTextInput(input);
    kit::TypeText(utf8(u8"aあb").c_str());
    kit::PressTextKey(KEY_LEFT);
    kit::PressTextKey(KEY_LEFT);  // before the two-byte character
    kit::TypeText("X");
    EXPECT_EQ(read(input), "aXあb");
    kit::PressTextKey(KEY_DELETE);  // the whole two-byte character goes
    EXPECT_EQ(read(input), "aXb");
    kit::PressTextKey(KEY_END);
    kit::TypeText(utf8(u8"表").c_str());  // a trail byte of 0x5C stays what it is
    kit::PressTextKey(KEY_BACKSPACE);
    EXPECT_EQ(read(input), "aXb");
    kit::PressTextKey(KEY_HOME);
    kit::PressTextKey(KEY_BACKSPACE);  // nothing before the caret
    kit::TypeText("\t\x7f");           // control characters are not text
    kit::TypeText(">");
    EXPECT_EQ(read(input), ">aXb");

    int digits = CreateTextInput(5, 0, 0, 1, 0, 0);
    ActivateTextInput(digits);
    kit::TypeText(utf8(u8"1a2あ3").c_str());
    EXPECT_EQ(read(digits), "123");
    int singles = CreateTextInput(5, 0, 1, 0, 0, 0);
    ActivateTextInput(singles);
    kit::TypeText(utf8(u8"xあy").c_str());
    EXPECT_EQ(read(singles), "xy");
}

TEST_F(TextInputTest, HandlesRunOutAndBadHandlesAreRefused) {
    EXPECT_EQ(CreateTextInput(0, 0, 0, 0, 0, 0), -1);
    int first = CreateTextInput(4, 0, 0, 0, 0, 0);
    int made = 1;
    while (CreateTextInput(4, 0, 0, 0, 0, 0) != -1) made++;
    EXPECT_EQ(made, 256);
    EXPECT_EQ(DeleteTextInput(first), 0);
    EXPECT_EQ(GetTextInputState(first), -1);
    EXPECT_EQ(ActivateTextInput(first), -1);
    EXPECT_EQ(SetTextInputString(first, "a"), -1);
    EXPECT_EQ(DeleteTextInput(first), -1);
    EXPECT_EQ(CreateTextInput(4, 0, 0, 0, 0, 0), first);  // the freed slot is used again
    EXPECT_EQ(GetTextInputState(0), -1);
    EXPECT_EQ(GetTextInputState(-1), -1);
    EXPECT_EQ(DrawTextInput(0, 0, 9999), -1);
}

// The input method's unfinished text is drawn where asked, only while an entry has the focus.
TEST_F(TextInputTest, CompositionIsDrawnOnlyWhileAnEntryHasTheFocus) {
    int input = CreateTextInput(30, 0, 0, 0, 0, 0);
    kit::SetDrawRecording(true);
    kit::SetImeComposition(utf8(u8"かな").c_str());  // no focus: ignored
    DrawImeComposition(640, 480);
    EXPECT_TRUE(kit::DrawRecords().empty());

    ActivateTextInput(input);
    DrawImeComposition(640, 480);  // no composition: nothing
    EXPECT_TRUE(kit::DrawRecords().empty());
    kit::SetImeComposition(utf8(u8"かな").c_str());
    DrawImeComposition(640, 480);
    bool drawn = false;
    for (const kit::DrawRecord& r : kit::DrawRecords()) drawn |= r.text == "かな";
    EXPECT_TRUE(drawn);
    kit::ClearDrawRecords();
    kit::PressTextKey(KEY_RETURN);  // the entry ends and its composition with it
    DrawImeComposition(640, 480);
    EXPECT_TRUE(kit::DrawRecords().empty());

    ActivateTextInput(input);
    kit::TypeText("ab");
    DrawTextInput(10, 20, input);
    ASSERT_FALSE(kit::DrawRecords().empty());
    EXPECT_EQ(kit::DrawRecords()[0].text, "ab");
    EXPECT_EQ(kit::DrawRecords()[0].x, 10.0f);
}

TEST_F(TextInputTest, InjectedMouseStandsForTheDeviceUntilReleased) {
    int x = -1, y = -1;
    EXPECT_EQ(ReadMouseButtons(), 0);
    kit::InjectMouse(300, 200, 1);
    EXPECT_EQ(ReadMouseButtons(), 1);
    EXPECT_EQ(ReadMousePosition(&x, &y), 0);
    EXPECT_EQ(x, 300);
    EXPECT_EQ(y, 200);
    kit::ReleaseInjectedMouse();
    EXPECT_EQ(ReadMouseButtons(), 0);
    ReadMousePosition(&x, &y);
    EXPECT_EQ(x, 0);  // the null backend's own mouse
    kit::InjectMouse(5, 6, 3);
    kit::ClearInjectedInput();
    EXPECT_EQ(ReadMouseButtons(), 0);
}

}  // namespace text_input_test
