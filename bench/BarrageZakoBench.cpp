// Frame cost of the densest ordinary-enemy pattern: type 28 on Normal, two interleaved stars of grains,
// about 440 bullets on the field at its peak (counters 400 to 500).
#include <benchmark/benchmark.h>

#include <memory>

#include "barrage/BarrageZakoNormal.h"
#include "play/BulletEffectRegistable.h"
#include "play/BulletKilledEffectMgr.h"
#include "play/Calculator.h"
#include "play/IPlayerInfoGettable.h"

namespace {
struct ZakoBenchPlayer : IPlayerInfoGettable {
    float x = 448, y = 800;
    std::list<std::shared_ptr<PlayerShot>> shots;
    void hit() override {}
    void graze() override {}
    std::list<std::shared_ptr<PlayerShot>>& getShotList() override { return shots; }
    float getX() override { return x; }
    float getY() override { return y; }
    float getHitRadius() override { return 4.85f; }
    float getGrazeRadius() override { return 35; }
    bool isInvincible() override { return true; }
    bool isBombing() override { return false; }
    float getBombDamage() override { return 100; }
    float getBombHalfWidth() override { return 0; }
};
struct ZakoBenchEffects : BulletEffectRegistable {
    void registerBulletEffect(float, float, int) override {}
    void registerDisappearEffect(float, float) override {}
};

// One complete run of the pattern. It publishes its player through the shared Calculator and
// clears shared state when it ends, so two of these must not be alive at once: the first to die
// would null the pointer the other still needs.
struct DensestZako {
    ZakoBenchPlayer player;
    ZakoBenchEffects effects;
    std::shared_ptr<Enemy> enemy = std::make_shared<Enemy>();
    std::unique_ptr<BarrageZakoNormal> barrage;
    // The Calculator gets its player before the barrage is built, so the pointer is already in
    // place for the constructor and for every update after it.
    DensestZako() {
        enemy->x = 448;
        enemy->y = 150;
        EnemyAppearRecord record{};
        record.barrageType = 28;
        Calculator::getInstance().player = &player;
        barrage = std::make_unique<BarrageZakoNormal>(enemy, record, &player, &effects);
    }
    // The barrage goes first, while the player it was given and the Calculator's pointer are still
    // valid. The pointer is then nulled because the player dies with this object, and the effect
    // manager is emptied so that nothing carries over into the next run.
    ~DensestZako() {
        barrage.reset();
        Calculator::getInstance().player = nullptr;
        BulletKilledEffectMgr::getInstance().clear();
    }
    // Nothing else here advances the enemy, so its frame counter is stepped by hand, before the
    // update.
    void frame() {
        enemy->frame += 1;
        barrage->update();
    }
};

// Frames 400 to 499 of the pattern: the peak of the field.
void BM_ZakoDensestPeakFrame(benchmark::State& state) {
    size_t bullets = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Held on the heap so that both building and destroying the run can fall inside the paused
        // stretches.
        auto run = std::make_unique<DensestZako>();
        for (int f = 0; f < 400; f++) run->frame();
        state.ResumeTiming();
        for (int f = 0; f < 100; f++) run->frame();
        state.PauseTiming();
        // Must be read before the reset below destroys the barrage.
        bullets = run->barrage->bullets.size();
        run.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 100);  // items = barrage updates
    state.counters["bullets_at_500"] = (double)bullets;
    state.SetLabel("100 updates of type 28 Normal at its peak");
}
BENCHMARK(BM_ZakoDensestPeakFrame)->Unit(benchmark::kMicrosecond);

// The pattern's whole life on a living enemy: 600 updates.
void BM_ZakoDensestLife(benchmark::State& state) {
    for (auto _ : state) {
        // No pausing here: construction and destruction are timed along with the 600 updates.
        DensestZako run;
        for (int f = 0; f < 600; f++) run.frame();
        benchmark::DoNotOptimize(run.barrage->bullets.size());
    }
    state.SetItemsProcessed(state.iterations() * 600);
    state.SetLabel("600 updates of type 28 Normal, set-up included");
}
BENCHMARK(BM_ZakoDensestLife)->Unit(benchmark::kMillisecond);
}  // namespace
