// Frame cost of the densest extra chapter boss patterns, run in the pattern rig (pattern, bullet moves,
// launch circles and the shared step; no drawing).
#include <benchmark/benchmark.h>

#include "PatternWindow.h"

namespace {
// Barrage080 on Normal in its first stage: rings of 150 persistent glowing balls with travelling gaps.
void BM_Barrage080NormalStage1(benchmark::State& state) { runPatternWindow(state, 1, 80, 40, 1500, 100); }
BENCHMARK(BM_Barrage080NormalStage1)->Unit(benchmark::kMicrosecond);

// Barrage080 on Normal in its last stage: a ring of 150 every 40 frames.
void BM_Barrage080NormalStage4(benchmark::State& state) { runPatternWindow(state, 1, 80, 40, 1500, 10); }
BENCHMARK(BM_Barrage080NormalStage4)->Unit(benchmark::kMicrosecond);

// Barrage079 on Normal: every big ball walks the whole list for falling stars to knock.
void BM_Barrage079Normal(benchmark::State& state) { runPatternWindow(state, 1, 79, 400, 2000, 100); }
BENCHMARK(BM_Barrage079Normal)->Unit(benchmark::kMicrosecond);

// Barrage072 on Easy: seventy persistent charms every 10 frames, kept off the field for 120 frames.
void BM_Barrage072Easy(benchmark::State& state) { runPatternWindow(state, 0, 72, 200, 1200, 100); }
BENCHMARK(BM_Barrage072Easy)->Unit(benchmark::kMicrosecond);

// Barrage067 on Normal: pairs of 80-bullet rings bouncing off the side walls.
void BM_Barrage067Normal(benchmark::State& state) { runPatternWindow(state, 1, 67, 0, 960, 100); }
BENCHMARK(BM_Barrage067Normal)->Unit(benchmark::kMicrosecond);
}  // namespace
