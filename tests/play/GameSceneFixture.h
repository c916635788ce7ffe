// A game scene driven frame by frame with a scripted pad, on the null backend, with a recording scene
// listener and every singleton it touches put back between tests.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/ChapterData.h"
#include "app/DebugMode.h"
#include "app/GameCounter.h"
#include "app/GameData.h"
#include "app/GameScenePrm.h"
#include "app/ISceneChangedListener.h"
#include "app/Pad.h"
#include "app/PadButton.h"
#include "app/Replayer.h"
#include "app/SE.h"
#include "app/SavedData.h"
#include "kit/random.h"
#include "kit/timer.h"
#include "play/Calculator.h"
#include "play/GameScene.h"

struct SceneRequest {
    int sceneId;
    bool keepStack;
    int popCount;
    bool afterGame;  // the request carried a SceneStoryParam with afterGame set
};

struct RecordingSceneListener : ISceneChangedListener {
    std::vector<SceneRequest> requests;
    void onSceneChanged(int sceneId, bool keepStack, const ScenePrmBase* prm, int popCount) override;
};

class GameSceneFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the scene; single: chapter practice; spell: spell practice of that phase.
    void start(int chapter, int level, bool single = false, int spell = -1);
    // One frame with exactly these logical buttons held (counts grow while a button stays down).
    void step(std::initializer_list<int> held = {});
    void steps(int n, std::initializer_list<int> held = {});
    static void resetWorld();

    RecordingSceneListener listener;
    std::unique_ptr<GameScene> scene;
    int clockMs = 1234;
    std::string oldDataRoot;
};
