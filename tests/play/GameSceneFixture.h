// A game scene driven frame by frame with a scripted pad, on the null backend, with a recording scene
// listener and every singleton it touches put back between tests.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Calculator.h"
#include "ChapterData.h"
#include "DebugMode.h"
#include "GameCounter.h"
#include "GameData.h"
#include "GameScene.h"
#include "GameScenePrm.h"
#include "ISceneChangedListener.h"
#include "Pad.h"
#include "PadButton.h"
#include "Replayer.h"
#include "SE.h"
#include "SavedData.h"
#include "kit/random.h"
#include "kit/timer.h"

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
