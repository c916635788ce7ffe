// Frame cost of the densest chapter 1 and 2 boss patterns, run in the pattern rig (pattern, bullet moves,
// launch circles and the shared step; no drawing).
#include <benchmark/benchmark.h>

#include <memory>

#include "barrage/PatternRig.h"

namespace {
// Runs frames [from, to) of a slot over and over; the warm-up to `from` is not timed.
void runWindow(benchmark::State& state, int level, int slot, int from, int to, float hpPercent) {
    std::unique_ptr<PatternRig> rig;
    double live = 0, fired = 0;
    long frames = 0;
    int peak = 0;
    auto restart = [&] {
        rig.reset();
        rig = std::make_unique<PatternRig>(level, slot, 20261217, false);
        rig->setHpPercent(hpPercent);
        for (int c = 0; c < from; c++) rig->step();
    };
    restart();  // before the loop: not timed
    for (auto _ : state) {
        if (rig->barrage->frameCount >= to) {
            state.PauseTiming();
            restart();
            state.ResumeTiming();
        }
        PatternFrame f = rig->step();
        live += f.live;
        fired += f.fired;
        if (f.live > peak) peak = f.live;
        frames++;
    }
    rig.reset();
    state.counters["live_avg"] = live / (double)frames;
    state.counters["live_peak"] = peak;
    state.counters["fired_per_frame"] = fired / (double)frames;
}

// Barrage008 on Hard: a rocket bursts into 2,200 bullets in the middle of the walk.
void BM_Barrage008HardBurstFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto rig = std::make_unique<PatternRig>(2, 8, 20261217, false);
        for (int c = 0; c < 190; c++) rig->step();
        state.ResumeTiming();
        benchmark::DoNotOptimize(rig->step());
        state.PauseTiming();
        rig.reset();
        state.ResumeTiming();
    }
    state.SetLabel("the one frame of the 2200-bullet burst");
}
BENCHMARK(BM_Barrage008HardBurstFrame)->Unit(benchmark::kMillisecond);

void BM_Barrage008HardAfterBurst(benchmark::State& state) { runWindow(state, 2, 8, 191, 700, 100); }
BENCHMARK(BM_Barrage008HardAfterBurst)->Unit(benchmark::kMicrosecond);

// Barrage014 on Hard below half life: rain, aimed rings, sparks and the low-life firework.
void BM_Barrage014HardLowLife(benchmark::State& state) { runWindow(state, 2, 14, 300, 1300, 40); }
BENCHMARK(BM_Barrage014HardLowLife)->Unit(benchmark::kMicrosecond);

// Barrage010 on Hard: 16 spray bullets a frame and falling sparks.
void BM_Barrage010Hard(benchmark::State& state) { runWindow(state, 2, 10, 200, 1000, 100); }
BENCHMARK(BM_Barrage010Hard)->Unit(benchmark::kMicrosecond);

// Barrage005 on Hard below 60 percent: wheels, arms and streams.
void BM_Barrage005HardLowLife(benchmark::State& state) { runWindow(state, 2, 5, 300, 1300, 50); }
BENCHMARK(BM_Barrage005HardLowLife)->Unit(benchmark::kMicrosecond);
}  // namespace
