// Frame cost of one chapter of play on the null backend: the game scene's update (and its draw) with a
// dense ordinary-enemy barrage on the field and the player holding the shot button.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GameCounter.h"
#include "app/GameData.h"
#include "app/GameScenePrm.h"
#include "app/ISceneChangedListener.h"
#include "app/Pad.h"
#include "app/PadButton.h"
#include "app/Replayer.h"
#include "barrage/Barrage.h"
#include "kit/file.h"
#include "kit/kit.h"
#include "play/GameScene.h"
#include "play/Player.h"

namespace {

struct IgnoreScenes : ISceneChangedListener {
    void onSceneChanged(int, bool, const ScenePrmBase*, int) override {}
};

#define SCENE_BENCH_SLOT(n) \
    void Barrage##n() override {}

// Bullets of every kind circling slowly over the upper field, clear of the player: none leave or hit.
class CirclingBarrage : public Barrage {
  public:
    using Barrage::Barrage;
    BARRAGE_PATTERN_SLOTS(SCENE_BENCH_SLOT)
    bool update() override {
        moveBullets();
        Barrage::update();
        for (Bullet* b : bullets) b->prm.angle += 0.01f;
        return true;
    }
    void draw() override { drawBullets(); }

    void fill(int n) {
        for (int i = 0; i < n; i++) {
            BulletPrm p;
            p.type = i % 17;
            p.color = i % 8;
            p.x = 448 + static_cast<float>((i * 37) % 700) - 350;
            p.y = 100 + static_cast<float>((i * 53) % 450);
            p.speed = 0.5f;
            p.angle = static_cast<float>(i) * 0.01f;
            bullets.push_back(new Bullet(p));
        }
    }
};

struct NullKit {
    NullKit() {
        std::string root = (std::filesystem::temp_directory_path() / "talvesk-bench-save").string();
        std::filesystem::create_directories(root);
        setenv("TALVESK_SAVE_ROOT", root.c_str(), 1);
        kit::SelectBackend(kit::BackendKind::Null);
        started = InitializeKit() == 0;
        kit::SetDataRoot(TALVESK_GAME_DIR);  // the stage files of the chapter's background
    }
    ~NullKit() {
        if (started) ShutdownKit();
    }
    bool started = false;
};

void runScene(benchmark::State& state, bool draw) {
    NullKit kit;
    if (!kit.started) {
        state.SkipWithError("the null kit did not start");
        return;
    }
    IgnoreScenes listener;
    GameScenePrm prm(0, 1);
    prm.singleStage = 1;  // chapter practice: no checkpoint file
    {
        GameScene scene(&listener, &prm);
        auto* barrage = new CirclingBarrage(scene.getPlayer(), &scene);
        barrage->fill(static_cast<int>(state.range(0)));
        scene.getBarrages().push_back(barrage);
        const int shotBit = 1 << Pad::getInstance().getKeyConfig()[PadButton::Shot];
        for (auto _ : state) {
            Pad::getInstance().update(shotBit);
            scene.update();
            if (draw) scene.draw();
            // Stay clear of the field clearing before the boss, which would remove the barrage.
            if (GameCounter::getInstance().get() > 1000) GameCounter::getInstance().set(0);
        }
        state.counters["bullets"] = static_cast<double>(barrage->bullets.size());
    }
    Replayer::getInstance().stopRecording(false);
    GameData::getInstance().resetForTest();
}

void BM_GameSceneUpdate(benchmark::State& state) {
    runScene(state, false);
    state.SetLabel("game scene update, null backend");
}
void BM_GameSceneFrame(benchmark::State& state) {
    runScene(state, true);
    state.SetLabel("game scene update + draw, null backend");
}
BENCHMARK(BM_GameSceneUpdate)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameSceneFrame)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
