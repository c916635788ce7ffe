// Menu screens on the null kit with a scripted pad: every test starts from a clean save folder, a pad at
// rest, no sound requested, no message queued, fresh progress, statistics and run values.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/BGM.h"
#include "app/DebugMode.h"
#include "app/GameData.h"
#include "app/GameScenePrm.h"
#include "app/ISceneChangedListener.h"
#include "app/Image.h"
#include "app/Keyboard.h"
#include "app/MenuScenePrm.h"
#include "app/Pad.h"
#include "app/SE.h"
#include "app/SaveFolderFixture.h"
#include "app/SavedBarrageData.h"
#include "app/SavedData.h"
#include "app/Scene.h"
#include "app/Toast.h"
#include "kit/draw.h"
#include "kit/file.h"
#include "kit/input.h"
#include "kit/sound.h"
#include "kit/system.h"

// One scene request as the listener saw it, with a copy of the parameter it carried.
struct MenuRequest {
    int id;
    bool keepStack;
    int popCount;
    std::string prmKind;  // "none", "game", "menu" or "other"
    GameScenePrm game;
    int menuValue = 0;
};

class RecordingListener : public ISceneChangedListener {
  public:
    void onSceneChanged(int sceneId, bool keepStack, const ScenePrmBase* prm, int popCount) override {
        MenuRequest r{sceneId, keepStack, popCount, "none", GameScenePrm(), 0};
        if (const auto* g = dynamic_cast<const GameScenePrm*>(prm)) {
            r.prmKind = "game";
            r.game.stage = g->stage;
            r.game.level = g->level;
            r.game.singleStage = g->singleStage;
            r.game.spellId = g->spellId;
        } else if (const auto* m = dynamic_cast<const MenuScenePrm*>(prm)) {
            r.prmKind = "menu";
            r.menuValue = m->value;
        } else if (prm) {
            r.prmKind = "other";
        }
        requests.push_back(r);
    }
    std::vector<MenuRequest> requests;
};

class MenuTest : public SaveFolderTest {
  public:
    static void SetUpTestSuite() {
        kit::SelectBackend(kit::BackendKind::Null);
        ASSERT_EQ(InitializeKit(), 0);
        kit::SetDataRoot(TALVESK_GAME_DIR);
        // The shared pictures (level icons and the like) of this kit session, not of an earlier one.
        Image::getInstance().reloadForTest();
    }
    static void TearDownTestSuite() {
        kit::SetDrawRecording(false);
        kit::ClearDrawRecords();
        ShutdownKit();
        kit::SelectBackend(kit::BackendKind::Gl);
    }

  protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        resetState();
    }
    void TearDown() override {
        resetState();
        SaveFolderTest::TearDown();
    }
    static void resetState() {
        Pad::getInstance().resetForTest();
        Keyboard::getInstance().resetForTest();
        Toast::getInstance().resetForTest();
        for (bool& r : SE::getInstance().request) r = false;
        GameData::getInstance().resetForTest();
        SavedData::getInstance().reset();
        SavedBarrageData::getInstance().counts.clear();
        DebugMode& debug = DebugMode::getInstance();
        debug.allowed = debug.enabled = debug.invincible = false;
        BGM& bgm = BGM::getInstance();
        FreeSoundHandle(bgm.handle);
        bgm.handle = 0;
        kit::ClearInjectedInput();
        kit::ResetDrawState();
        kit::SetDrawRecording(false);
        kit::ClearDrawRecords();
    }

    // The pad for one frame: exactly these logical buttons down.
    static void pad(std::initializer_list<int> down = {}) {
        int bits = 0;
        const int* config = Pad::getInstance().getKeyConfig();
        for (int b : down) bits |= 1 << config[b];
        Pad::getInstance().update(bits);
    }
    // One frame of a scene with these buttons down: its update's result.
    template <class S>
    static bool step(S& scene, std::initializer_list<int> down = {}) {
        pad(down);
        return scene.update();
    }
    // A press: one frame down, one frame up; the result of the frame of the press.
    template <class S>
    static bool press(S& scene, int button) {
        bool result = step(scene, {button});
        step(scene);
        return result;
    }
    // Idle frames until the listener has a request or `limit` frames have passed; the frames run.
    template <class S>
    int idleUntilRequest(S& scene, int limit = 200) {
        size_t before = listener.requests.size();
        int frames = 0;
        while (listener.requests.size() == before && frames < limit) {
            step(scene);
            frames++;
        }
        return frames;
    }
    // The sound effects requested since the last call (and clears them).
    static std::set<int> sounds() {
        std::set<int> out;
        for (int i = 0; i < SeId::Count; i++) {
            if (SE::getInstance().request[i]) out.insert(i);
            SE::getInstance().request[i] = false;
        }
        return out;
    }
    // The draw calls of one picture of the scene, recorded.
    static std::vector<kit::DrawRecord> drawn(Scene& scene) {
        kit::ClearDrawRecords();
        kit::SetDrawRecording(true);
        scene.draw();
        kit::SetDrawRecording(false);
        return kit::DrawRecords();
    }
    static std::vector<std::string> messages() {
        const auto& queue = Toast::getInstance().getMessages();
        return std::vector<std::string>(queue.begin(), queue.end());
    }

    RecordingListener listener;
};
