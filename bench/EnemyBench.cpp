// Cost of reading an enemy script and of a frame of the enemy manager's collision passes.
#include <benchmark/benchmark.h>

#include "app/GameCounter.h"
#include "kit/file.h"
#include "play/BulletEffectRegistable.h"
#include "play/EnemyMgr.h"
#include "play/EnemyScript.h"
#include "play/ItemRegistable.h"
#include "play/Player.h"
#include "play/PlayerShot.h"

namespace {
struct NoScene : ItemRegistable, BulletEffectRegistable {
    void registerItem(float, float, int) override {}
    void registerBulletEffect(float, float, int) override {}
    void registerDisappearEffect(float, float) override {}
};

void BM_EnemyScriptLoad(benchmark::State& state) {
    kit::SetDataRoot(TALVESK_GAME_DIR);
    size_t records = 0;
    for (auto _ : state) {
        auto table = loadEnemyScript(2, 4);
        records = table ? table->size() : 0;
        benchmark::DoNotOptimize(table);
    }
    state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(BM_EnemyScriptLoad)->Unit(benchmark::kMicrosecond);

// 40 entered enemies that never die and 60 shots that miss them all: every shot is tested against
// every enemy each frame.
void BM_EnemyCollisions40x60(benchmark::State& state) {
    NoScene scene;
    Player player(nullptr, nullptr);
    player.invincible = true;
    EnemyMgr mgr(nullptr, &player, &scene, &scene);
    for (int i = 0; i < 40; i++) {
        EnemyAppearRecord r;
        r.moveType = 10;
        r.x = 20 + i * 20;
        r.y = 100 + (i % 4) * 40;
        r.hp = 1000000;
        auto e = std::make_shared<Enemy>(r, nullptr);
        e->notYetEntered = false;
        mgr.enemies.push_back(e);
    }
    for (int i = 0; i < 60; i++) {
        auto s = std::make_shared<PlayerShot>(10.0f + i * 14, 600.0f, 10.0f);
        s->speed = 40;
        s->angle = -1.5707964f;
        s->size = 20;
        player.shots.push_back(s);
    }
    for (auto _ : state) mgr.checkCollisions();
}
BENCHMARK(BM_EnemyCollisions40x60)->Unit(benchmark::kMicrosecond);
}  // namespace
