/*
 * Steps a scene's fade by hand and checks the alpha after each update(). The length comes from the
 * overridden getFadeFrames(), so each test picks its own. update() returns true throughout a
 * fade-in and in the steady state, and false on the step that completes a fade-out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/FadableScene.h"

namespace {

class FadeProbe : public FadableScene {
  public:
    explicit FadeProbe(int frames) : FadableScene(nullptr), frames(frames) {}
    int getFadeFrames() override { return frames; }

  private:
    int frames;
};

}  // namespace

TEST(FadableScene, FadesInOverItsLengthThenStaysSteady) {
    FadeProbe scene(60);
    scene.initialize();
    EXPECT_EQ(scene.getAlpha(), 0);
    // Integer division truncates: step 1 gives 255 / 60 = 4, and step 60 exactly 255.
    for (int k = 1; k <= 60; k++) {
        EXPECT_FALSE(scene.isNotFading()) << "step " << k;
        EXPECT_TRUE(scene.update());
        EXPECT_EQ(scene.getAlpha(), k * 255 / 60) << "step " << k;
    }
    EXPECT_TRUE(scene.isNotFading());
    EXPECT_TRUE(scene.update());
    EXPECT_EQ(scene.getAlpha(), 255);
}

TEST(FadableScene, FadeOutReportsItsEndOnTheFrameItReachesZero) {
    FadeProbe scene(20);
    scene.initialize();
    for (int k = 0; k < 20; k++) scene.update();
    ASSERT_TRUE(scene.isNotFading());

    scene.startFadeOut();
    std::vector<int> alphas;
    // Stops one step short of the end: step 1 gives 255 - 12 = 243, step 19 gives 255 - 242 = 13,
    // and the twentieth update() below reaches 0.
    for (int k = 1; k < 20; k++) {
        EXPECT_TRUE(scene.update()) << "step " << k;
        alphas.push_back(scene.getAlpha());
    }
    EXPECT_EQ(alphas.front(), 243);
    EXPECT_EQ(alphas[1], 230);
    EXPECT_EQ(alphas.back(), 13);
    for (int k = 1; k < 20; k++) EXPECT_EQ(alphas[k - 1], 255 - k * 255 / 20);
    EXPECT_FALSE(scene.update());
    EXPECT_EQ(scene.getAlpha(), 0);
}

TEST(FadableScene, FadeOutDuringFadeInStartsFromNearFullOpacity) {
    FadeProbe scene(60);
    scene.initialize();
    for (int k = 0; k < 10; k++) scene.update();
    ASSERT_EQ(scene.getAlpha(), 42);
    scene.startFadeOut();
    EXPECT_TRUE(scene.update());
    // The fade-out does not continue from 42: alpha jumps to 255 - 4 = 251 and then takes the full
    // 60 steps.
    EXPECT_EQ(scene.getAlpha(), 255 - 255 / 60);
    for (int k = 2; k < 60; k++) EXPECT_TRUE(scene.update());
    EXPECT_FALSE(scene.update());
}

TEST(FadableScene, StartFadeInRestartsTheFade) {
    FadeProbe scene(30);
    scene.initialize();
    // 40 updates outlast the 30-frame fade, so the restart begins from a finished one.
    for (int k = 0; k < 40; k++) scene.update();
    scene.startFadeIn();
    EXPECT_FALSE(scene.isNotFading());
    scene.update();
    EXPECT_EQ(scene.getAlpha(), 255 / 30);
}
