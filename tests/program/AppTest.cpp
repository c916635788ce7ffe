#include <gtest/gtest.h>

#include "app/SceneId.h"
#include "kit/kit.h"
#include "program/App.h"

namespace {

// The whole frame on the null backend, with a clock that moves one 60th of a second per pass.
class AppLoop : public ::testing::Test {
  protected:
    void SetUp() override {
        kit::SetClockSource([this] { return now; });
        kit::SetSleepFunction([](int) {});
    }
    void TearDown() override {
        kit::ClearInjectedInput();
        kit::SetClockSource(nullptr);
        kit::SetSleepFunction(nullptr);
    }
    bool pass(App& app) {
        now += 17;
        return app.runPass();
    }

    int now = 0;
};

}  // namespace

TEST_F(AppLoop, RunsFromTheLogoToTheTitleMenu) {
    App app(kit::BackendKind::Null);
    ASSERT_FALSE(app.isInitFailed());
    app.startLoop();
    ASSERT_EQ(app.getLooper()->getTopSceneId(), SceneId::Logo);
    int passes = 0;
    while (app.getLooper()->getTopSceneId() == SceneId::Logo && passes < 600) {
        ASSERT_TRUE(pass(app));
        passes++;
    }
    EXPECT_EQ(app.getLooper()->getTopSceneId(), SceneId::Menu);
    EXPECT_EQ(app.getLooper()->getStackDepth(), 1);
    // 240 frames shown (the fade-in among them), then 60 of fade-out; the request is on the last.
    EXPECT_EQ(passes, 299);
    app.finishLoop();
}

TEST_F(AppLoop, F12EndsTheLoopOnTheFrameItGoesDown) {
    App app(kit::BackendKind::Null);
    ASSERT_FALSE(app.isInitFailed());
    kit::InjectKey(KEY_F12, true);
    ASSERT_TRUE(IsKeyDown(KEY_F12)) << "an injected key does not reach the kit";
    kit::InjectKey(KEY_F12, false);
    app.startLoop();
    EXPECT_TRUE(pass(app));
    EXPECT_TRUE(pass(app));
    kit::InjectKey(KEY_F12, true);
    EXPECT_FALSE(pass(app));
    app.finishLoop();
}
