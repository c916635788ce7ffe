// Frame cost of the barrage's shared step and bullet movement on a dense field.
#include <benchmark/benchmark.h>

#include "app/GameData.h"
#include "barrage/Barrage.h"
#include "play/BulletEffectRegistable.h"
#include "play/IPlayerInfoGettable.h"

namespace {
// A motionless target at (448, 768) with an empty shot list, no bomb and ignored hits and grazes,
// so nothing in the player changes between frames and the load comes from the bullets alone.
struct BenchPlayer : IPlayerInfoGettable {
    std::list<std::shared_ptr<PlayerShot>> shots;
    void hit() override {}
    void graze() override {}
    std::list<std::shared_ptr<PlayerShot>>& getShotList() override { return shots; }
    float getX() override { return 448; }
    float getY() override { return 768; }
    float getHitRadius() override { return 4.85f; }
    float getGrazeRadius() override { return 35; }
    bool isInvincible() override { return true; }
    bool isBombing() override { return false; }
    float getBombDamage() override { return 100; }
    float getBombHalfWidth() override { return 0; }
};
struct NoEffects : BulletEffectRegistable {
    void registerBulletEffect(float, float, int) override {}
    void registerDisappearEffect(float, float) override {}
};

// Gives one numbered pattern slot an empty body, so no pattern fires and the field holds just what
// fill puts there.
#define BENCH_SLOT(n) \
    void Barrage##n() override {}

class BenchBarrage : public Barrage {
  public:
    using Barrage::Barrage;
    BARRAGE_PATTERN_SLOTS(BENCH_SLOT)
    void draw() override {}
};

// n bullets of mixed kinds circling slowly about the field's centre, clear of the player, so none leave.
void fill(BenchBarrage& b, int n) {
    // The multipliers scatter the bullets over x 98 to 797 and y 100 to 599. Bullet 3 gets x = 448
    // + 111 - 350 = 209 and y = 100 + 159 = 259. The lowest start is 169 above the player, far
    // outside the graze radius of 35.
    for (int i = 0; i < n; i++) {
        BulletPrm p;
        p.type = i % 17;
        p.x = 448 + (float)((i * 37) % 700) - 350;
        p.y = 100 + (float)((i * 53) % 500);
        p.speed = 0.5f;
        p.angle = (float)i * 0.01f;
        b.bullets.push_back(new Bullet(p));
    }
}

// The field is filled once and carried from one iteration to the next, never reset.
void BM_BarrageStep(benchmark::State& state) {
    BenchPlayer player;
    NoEffects effects;
    BenchBarrage barrage(&player, &effects);
    fill(barrage, (int)state.range(0));
    for (auto _ : state) {
        barrage.moveBullets();
        barrage.update();
        for (Bullet* bl : barrage.bullets) bl->prm.angle += 0.01f;  // keep them circling
        benchmark::DoNotOptimize(barrage.bullets.size());
    }
    // Read after the loop, so a figure below the argument shows that bullets were lost during the
    // run.
    state.counters["bullets"] = (double)barrage.bullets.size();
    state.SetLabel("move + graze + hit + bomb + sort per frame");
}
BENCHMARK(BM_BarrageStep)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);
}  // namespace
