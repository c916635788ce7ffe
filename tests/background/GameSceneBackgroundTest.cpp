// The game scene's two backgrounds: both run every frame of play, neither while the pause menu is
// open, and a shake stays with the background that was shown when it was asked for.
#include <gtest/gtest.h>

#include "../play/GameSceneFixture.h"
#include "background/Background01.h"
#include "background/Background01spell.h"
#include "background/ShakeTask.h"
#include "play/Pause.h"

namespace {
using GameSceneBackgrounds = GameSceneFixture;
}

TEST_F(GameSceneBackgrounds, BothBackgroundsRunEveryFrameButNotWhilePaused) {
    start(0, 1);
    auto* stage = dynamic_cast<Background01*>(scene->getShownBackground());
    ASSERT_NE(stage, nullptr);
    scene->changeBackground(true, false);
    auto* spell = dynamic_cast<Background01spell*>(scene->getShownBackground());
    ASSERT_NE(spell, nullptr);
    scene->changeBackground(false, false);
    ASSERT_EQ(scene->getShownBackground(), stage);

    steps(10);
    EXPECT_EQ(stage->getPosition().y, -30.0f);
    EXPECT_EQ(spell->strips[0].y, -20.0f) << "the spell-card background runs while hidden";
    step({PadButton::Start});
    ASSERT_TRUE(scene->getPause()->open);
    steps(20);
    EXPECT_EQ(stage->getPosition().y, -30.0f);
    EXPECT_EQ(spell->strips[0].y, -20.0f);
    EXPECT_EQ(stage->frameCount, 10);

    // While the spell-card background is shown, the stage background scrolls on behind it.
    step({PadButton::Start});
    for (int i = 0; i < 40 && scene->getPause()->open; i++) step();
    ASSERT_FALSE(scene->getPause()->open);
    float stageY = stage->getPosition().y, spellY = spell->strips[1].y;
    scene->changeBackground(true, false);
    steps(5);
    EXPECT_EQ(stage->getPosition().y, stageY - 15.0f);
    EXPECT_EQ(spell->strips[1].y, spellY - 10.0f);
}

TEST_F(GameSceneBackgrounds, AShakeStaysWithTheBackgroundShownWhenItWasAsked) {
    start(0, 1);
    Background* stage = scene->getShownBackground();
    scene->changeBackground(true, false);
    Background* spell = scene->getShownBackground();
    scene->shake(1);
    scene->changeBackground(false, false);
    ASSERT_EQ(spell->shakes.size(), 1u);
    EXPECT_TRUE(stage->shakes.empty());
    steps(30);
    ASSERT_EQ(spell->shakes.size(), 1u) << "it keeps shaking the hidden spell-card background";
    EXPECT_EQ(spell->shakes.front()->count, 30);
    EXPECT_TRUE(stage->shakes.empty());
    steps(31);
    EXPECT_TRUE(spell->shakes.empty());
}
