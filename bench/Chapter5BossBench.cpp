// Frame cost of the densest chapter 5 boss patterns on Hard, run in the pattern rig (pattern, bullet moves,
// launch circles, the shared step and the boss's lasers with their hit test; no drawing). Counters: the
// bullets and lasers hit-tested per frame, on average and at their peak.
#include <benchmark/benchmark.h>

#include <memory>

#include "barrage/Chapter5Rig.h"

namespace {
// Runs frames [from, to) of a slot over and over; the warm-up to `from` is not timed.
void runWindow(benchmark::State& state, int level, int slot, int from, int to, float hpPercent) {
    std::unique_ptr<Ch5Run> run;
    double live = 0, lasers = 0;
    long frames = 0;
    int peakLive = 0, peakLasers = 0;
    auto restart = [&] {
        run.reset();
        run = std::make_unique<Ch5Run>(level, slot, 20261217, false);
        run->rig.setHpPercent(hpPercent);
        while (run->barrage().frameCount < from) run->step();
    };
    restart();
    for (auto _ : state) {
        if (run->barrage().frameCount >= to) {
            state.PauseTiming();
            restart();
            state.ResumeTiming();
        }
        PatternFrame f = run->step();
        live += f.live;
        lasers += f.lasers;
        if (f.live > peakLive) peakLive = f.live;
        if (f.lasers > peakLasers) peakLasers = f.lasers;
        frames++;
    }
    run.reset();
    state.counters["bullets_avg"] = live / (double)frames;
    state.counters["bullets_peak"] = peakLive;
    state.counters["lasers_avg"] = lasers / (double)frames;
    state.counters["lasers_peak"] = peakLasers;
}

// Barrage055 on Hard, its whole timeline: waiting barriers pile up in every sub-phase.
void BM_Barrage055HardWhole(benchmark::State& state) { runWindow(state, 2, 55, 0, 8440, 100); }
BENCHMARK(BM_Barrage055HardWhole)->Unit(benchmark::kMicrosecond);

// Barrage055 on Hard, sub-phase 6 (kind G, eight circles): the densest stretch.
void BM_Barrage055HardKindG(benchmark::State& state) { runWindow(state, 2, 55, 5840, 7240, 100); }
BENCHMARK(BM_Barrage055HardKindG)->Unit(benchmark::kMicrosecond);

// Barrage054 on Hard with a healthy boss: the laser crosses pile up for the whole phase.
void BM_Barrage054HardHealthy(benchmark::State& state) { runWindow(state, 2, 54, 0, 7740, 100); }
BENCHMARK(BM_Barrage054HardHealthy)->Unit(benchmark::kMicrosecond);

// Barrage054 on Hard below 5 percent: a star volley every 3 frames and the surge waves.
void BM_Barrage054HardLowLife(benchmark::State& state) { runWindow(state, 2, 54, 0, 3000, 3); }
BENCHMARK(BM_Barrage054HardLowLife)->Unit(benchmark::kMicrosecond);

// Barrage046 on Hard: the turning wheel, arcs, streams and fast rice rings.
void BM_Barrage046Hard(benchmark::State& state) { runWindow(state, 2, 46, 0, 2000, 100); }
BENCHMARK(BM_Barrage046Hard)->Unit(benchmark::kMicrosecond);

// Barrage048 on Hard: dense rings every other frame.
void BM_Barrage048Hard(benchmark::State& state) { runWindow(state, 2, 48, 0, 2000, 100); }
BENCHMARK(BM_Barrage048Hard)->Unit(benchmark::kMicrosecond);
}  // namespace
