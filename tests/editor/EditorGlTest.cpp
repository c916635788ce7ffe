// The model test scene drawn by the gl backend offscreen: the camera inspector, the model at the
// pivot and the square in its emissive dark blue where its orbit puts it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "app/Keyboard.h"
#include "background/Camera.h"
#include "editor/TestScene.h"
#include "kit/GlFixture.h"
#include "kit/kit.h"

TEST(EditorGlTest, ModelTestSceneShowsTheSquareTheModelAndTheInspector) {
    if (!drawtest::CanMakeGl33()) GTEST_SKIP() << drawtest::NO_GL33_REASON;
    kit::SelectBackend(kit::BackendKind::Gl);
    ChangeWindowMode(1);
    SetWindowScale(0.5, -1);
    ASSERT_EQ(InitializeKit(), 0);
    std::string oldRoot = kit::DataRoot();
    kit::SetDataRoot(TALVESK_GAME_DIR);
    kit::InjectMouse(1200, 900, 0);
    std::vector<unsigned char> pixels;
    int w = 0, h = 0;
    {
        TestScene scene(nullptr, nullptr);
        ASSERT_NE(scene.getModel(), -1);
        // The camera straight in front of the pivot, at the start-up distance.
        scene.camera->setPosition(0.0f, 0.0f, -831.38f);
        Keyboard::getInstance().resetForTest();
        Keyboard::getInstance().update();
        ClearDrawTarget(nullptr);
        scene.update();
        scene.draw();
        ASSERT_TRUE(kit::ReadScreenPixels(pixels, w, h));
    }
    kit::SetDataRoot(oldRoot);
    kit::ClearInjectedInput();
    ShutdownKit();
    ChangeWindowMode(0);
    SetWindowScale(1.0, -1);
    ASSERT_EQ(w, 1280);
    auto px = [&](int x, int y) {
        const unsigned char* p = &pixels[(static_cast<size_t>(y) * 1280 + x) * 4];
        return std::vector<int>{p[0], p[1], p[2]};
    };
    // The square's centre at (300, 0, -128) turned by one step lands near x = 640 + 300 x 831 / 703.
    std::vector<int> blue = px(990, 480);
    EXPECT_LE(blue[0], 3);
    EXPECT_LE(blue[1], 3);
    EXPECT_NEAR(blue[2], 128, 4);
    std::vector<int> model = px(640, 480);  // the grey stage model at the pivot
    EXPECT_GT(model[0], 40);
    EXPECT_NEAR(model[0], model[2], 40);
    EXPECT_EQ(px(200, 600), (std::vector<int>{128, 128, 128}));  // the inspector's body
    EXPECT_EQ(px(1200, 100), (std::vector<int>{0, 0, 0}));
}
