/*
 * Checks the start and stop rules of the kit, its settings, the debug text and the window icon,
 * all on the null backend. The fixture selects that backend before each test, but the tests call
 * InitializeKit themselves, since several of them check what happens before the start. Backend,
 * settings and debug lines are shared state outside the fixture object, so TearDown stops the kit,
 * clears the lines and selects Gl again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "kit/file.h"
#include "kit/system.h"

namespace {
class NullKitTest : public ::testing::Test {
  protected:
    void SetUp() override { kit::SelectBackend(kit::BackendKind::Null); }
    void TearDown() override {
        // Also runs after tests that already stopped the kit, which is fine because a second stop
        // returns 0. The stop comes first, while the null backend is still the selected one.
        ShutdownKit();
        ClearDebugText();
        kit::SelectBackend(kit::BackendKind::Gl);
    }
};
}  // namespace

TEST_F(NullKitTest, FrameCallsNeedAStartedKit) {
    EXPECT_FALSE(kit::IsKitStarted());
    EXPECT_NE(PresentFrame(), 0);
    EXPECT_NE(ClearDrawTarget(nullptr), 0);
    EXPECT_NE(PumpWindowMessages(), 0);
    EXPECT_EQ(ShutdownKit(), 0);  // harmless when not started

    ASSERT_EQ(InitializeKit(), 0);
    EXPECT_TRUE(kit::IsKitStarted());
    EXPECT_EQ(kit::CurrentBackend(), kit::BackendKind::Null);
    for (int frame = 0; frame < 3; frame++) {
        EXPECT_EQ(PresentFrame(), 0);
        EXPECT_EQ(PumpWindowMessages(), 0);
        EXPECT_EQ(ClearDrawTarget(nullptr), 0);
    }
    EXPECT_EQ(kit::ScreenWidth(), 1280);
    EXPECT_EQ(kit::ScreenHeight(), 960);
    EXPECT_EQ(ShutdownKit(), 0);
    EXPECT_FALSE(kit::IsKitStarted());
}

TEST_F(NullKitTest, RequestQuitHoldsUntilTheKitStopsAndNotAfter) {
    ASSERT_EQ(InitializeKit(), 0);
    kit::RequestQuit();
    EXPECT_NE(PumpWindowMessages(), 0);
    EXPECT_NE(PumpWindowMessages(), 0);  // stays set
    ShutdownKit();
    ASSERT_EQ(InitializeKit(), 0);
    EXPECT_EQ(PumpWindowMessages(), 0);  // a new start begins afresh
}

TEST_F(NullKitTest, SettingsBeforeStart) {
    EXPECT_EQ(SetWindowScale(0.0, -1), -1);
    // A first scale of 0.0 is refused, but -1 as the second value is accepted next to a positive
    // first one.
    EXPECT_EQ(SetWindowScale(0.5, -1), 0);
    EXPECT_EQ(SetWindowScale(1.0, 1.0), 0);
    EXPECT_EQ(SetScreenFormat(0, 960, 32, 60), -1);
    EXPECT_EQ(SetScreenFormat(1280, 960, 32, 60), 0);
    ASSERT_EQ(InitializeKit(), 0);
    // The same kind of call returned 0 before the start, so it is the running kit that refuses it,
    // and the width stays 1280.
    EXPECT_EQ(SetScreenFormat(640, 480, 32, 60), -1);  // fixed while running
    EXPECT_EQ(kit::ScreenWidth(), 1280);
}

TEST_F(NullKitTest, DebugTextKeepsLinesAsGivenUntilCleared) {
    ClearDebugText();
    EXPECT_EQ(PrintDebugText("value %d, %s", 42, "表示"), 0);
    EXPECT_EQ(PrintDebugText("two\nlines"), 0);
    EXPECT_EQ(PrintDebugText("%s", ""), 0);
    const auto& lines = kit::DebugTextLines();
    // Three calls give four lines: the newline splits the second call in two, and the empty string
    // still adds a line of its own.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "value 42, \x95\x5C\x8E\xA6");  // cp932 bytes kept
    EXPECT_EQ(lines[1], "two");
    EXPECT_EQ(lines[2], "lines");
    EXPECT_EQ(lines[3], "");
    ClearDebugText();
    EXPECT_TRUE(kit::DebugTextLines().empty());

    // A message printed every frame cannot grow the list without end.
    for (int i = 0; i < 5000; i++) PrintDebugText("frame %d", i);
    EXPECT_LE(kit::DebugTextLines().size(), 1000u);
    // The newest line must survive, so a full list has to drop old lines and not refuse new ones.
    EXPECT_EQ(kit::DebugTextLines().back(), "frame 4999");
}

// The window's icon comes from the data set; a file that cannot be read is refused with one debug line
// naming it, and the kit still starts.
TEST_F(NullKitTest, WindowIconIsReadFromTheDataSetOrRefusedWithADebugLine) {
    // TearDown does not touch the data root, so the old one is kept for the last line to put back.
    const std::string oldRoot = kit::DataRoot();
    kit::SetDataRoot(TALVESK_GAME_DIR);
    struct Case {
        const char* path;
        int result;
    };
    for (Case c : {Case{"dat/image/icon/talvesk.png", 0}, Case{"dat/image/icon/none.png", -1},
                   Case{"dat/bgm/game/0_0.ogg", -1}}) {
        // Lines from the case before would spoil the count of exactly one.
        ClearDebugText();
        EXPECT_EQ(SetWindowIconImage(c.path), c.result) << c.path;
        if (c.result == 0) {
            EXPECT_TRUE(kit::DebugTextLines().empty()) << c.path;
        } else {
            ASSERT_EQ(kit::DebugTextLines().size(), 1u) << c.path;
            EXPECT_NE(kit::DebugTextLines()[0].find(c.path), std::string::npos) << kit::DebugTextLines()[0];
        }
    }
    EXPECT_EQ(InitializeKit(), 0);
    kit::SetDataRoot(oldRoot);
}
