// Frame cost of the densest chapter 4 boss patterns on Hard, run in the pattern rig (pattern, bullet moves,
// launch circles and the shared step; no drawing). Run beside BM_Barrage014HardLowLife, the densest of the
// earlier chapters, for comparison.
#include <benchmark/benchmark.h>

#include <memory>

#include "barrage/PatternRig.h"

namespace {
// Runs frames [from, to) of a slot over and over; the warm-up to `from` is not timed.
void runWindow(benchmark::State& state, int level, int slot, int from, int to) {
    std::unique_ptr<PatternRig> rig;
    double live = 0;
    long frames = 0;
    int peak = 0;
    auto restart = [&] {
        rig.reset();
        rig = std::make_unique<PatternRig>(level, slot, 20261217, false);
        for (int c = 0; c < from; c++) rig->step();
    };
    restart();
    for (auto _ : state) {
        if (rig->barrage->frameCount >= to) {
            state.PauseTiming();
            restart();
            state.ResumeTiming();
        }
        PatternFrame f = rig->step();
        live += f.live;
        if (f.live > peak) peak = f.live;
        frames++;
    }
    rig.reset();
    state.counters["live_avg"] = live / (double)frames;
    state.counters["live_peak"] = peak;
}

// Barrage038 on Hard, the whole survival card: rain every frame, rainbows laid by seven circles, their
// break-ups into stars and the stars speeding off; the peak of the chapter's bullets.
void BM_Barrage038HardSurvival(benchmark::State& state) { runWindow(state, 2, 38, 0, 3600); }
BENCHMARK(BM_Barrage038HardSurvival)->Unit(benchmark::kMicrosecond);

// The one frame on which about a thousand rainbow bullets break into stars.
void BM_Barrage038HardBreakUpFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto rig = std::make_unique<PatternRig>(2, 38, 20261217, false);
        for (int c = 0; c < 640; c++) rig->step();
        state.ResumeTiming();
        benchmark::DoNotOptimize(rig->step());
        state.PauseTiming();
        rig.reset();
        state.ResumeTiming();
    }
    state.SetLabel("count 640: every rainbow bullet breaks");
}
BENCHMARK(BM_Barrage038HardBreakUpFrame)->Unit(benchmark::kMicrosecond);

// Barrage036 on Hard: twelve discs of fifty stars every 50 frames with their running solid arcs; the most
// bullets on average of the chapter.
void BM_Barrage036Hard(benchmark::State& state) { runWindow(state, 2, 36, 300, 1300); }
BENCHMARK(BM_Barrage036Hard)->Unit(benchmark::kMicrosecond);
}  // namespace
