// Frame cost of the densest chapter 1 and 2 boss patterns, run in the pattern rig (pattern, bullet moves,
// launch circles and the shared step; no drawing).
#include <benchmark/benchmark.h>

#include "PatternWindow.h"

namespace {
// Barrage008 on Hard: a rocket bursts into 2,200 bullets in the middle of the walk.
void BM_Barrage008HardBurstFrame(benchmark::State& state) {
    runPatternFrame(state, 2, 8, 190);
    state.SetLabel("the one frame of the 2200-bullet burst");
}
BENCHMARK(BM_Barrage008HardBurstFrame)->Unit(benchmark::kMillisecond);

void BM_Barrage008HardAfterBurst(benchmark::State& state) {
    runPatternWindow(state, 2, 8, 191, 700, 100, true);
}
BENCHMARK(BM_Barrage008HardAfterBurst)->Unit(benchmark::kMicrosecond);

// Barrage014 on Hard below half life: rain, aimed rings, sparks and the low-life firework.
void BM_Barrage014HardLowLife(benchmark::State& state) {
    runPatternWindow(state, 2, 14, 300, 1300, 40, true);
}
BENCHMARK(BM_Barrage014HardLowLife)->Unit(benchmark::kMicrosecond);

// Barrage010 on Hard: 16 spray bullets a frame and falling sparks.
void BM_Barrage010Hard(benchmark::State& state) { runPatternWindow(state, 2, 10, 200, 1000, 100, true); }
BENCHMARK(BM_Barrage010Hard)->Unit(benchmark::kMicrosecond);

// Barrage005 on Hard below 60 percent: wheels, arms and streams.
void BM_Barrage005HardLowLife(benchmark::State& state) { runPatternWindow(state, 2, 5, 300, 1300, 50, true); }
BENCHMARK(BM_Barrage005HardLowLife)->Unit(benchmark::kMicrosecond);
}  // namespace
