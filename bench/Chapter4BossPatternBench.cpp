// Frame cost of the densest chapter 4 boss patterns on Hard, run in the pattern rig (pattern, bullet moves,
// launch circles and the shared step; no drawing). Run beside BM_Barrage014HardLowLife, the densest of the
// earlier chapters, for comparison.
#include <benchmark/benchmark.h>

#include "PatternWindow.h"

namespace {
// Barrage038 on Hard, the whole survival card: rain every frame, rainbows laid by seven circles, their
// break-ups into stars and the stars speeding off; the peak of the chapter's bullets.
void BM_Barrage038HardSurvival(benchmark::State& state) { runPatternWindow(state, 2, 38, 0, 3600, 100); }
BENCHMARK(BM_Barrage038HardSurvival)->Unit(benchmark::kMicrosecond);

// The one frame on which about a thousand rainbow bullets break into stars.
void BM_Barrage038HardBreakUpFrame(benchmark::State& state) {
    runPatternFrame(state, 2, 38, 640);
    state.SetLabel("count 640: every rainbow bullet breaks");
}
BENCHMARK(BM_Barrage038HardBreakUpFrame)->Unit(benchmark::kMicrosecond);

// Barrage036 on Hard: twelve discs of fifty stars every 50 frames with their running solid arcs; the most
// bullets on average of the chapter.
void BM_Barrage036Hard(benchmark::State& state) { runPatternWindow(state, 2, 36, 300, 1300, 100); }
BENCHMARK(BM_Barrage036Hard)->Unit(benchmark::kMicrosecond);
}  // namespace
