// Timing loops shared by the boss pattern benchmarks, run in the pattern rig.
#pragma once
#include <benchmark/benchmark.h>

#include <memory>

#include "barrage/PatternRig.h"

// Runs frames [from, to) of a slot over and over; the warm-up to `from` is not timed. Reports the live
// bullets on average and at their peak, and with `countFired` the bullets fired per frame.
inline void runPatternWindow(benchmark::State& state, int level, int slot, int from, int to, float hpPercent,
                             bool countFired = false) {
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
    if (countFired) state.counters["fired_per_frame"] = fired / (double)frames;
}

// Times the one frame after `warmUp` untimed frames of a slot, on a fresh rig each time.
inline void runPatternFrame(benchmark::State& state, int level, int slot, int warmUp) {
    for (auto _ : state) {
        state.PauseTiming();
        auto rig = std::make_unique<PatternRig>(level, slot, 20261217, false);
        for (int c = 0; c < warmUp; c++) rig->step();
        state.ResumeTiming();
        benchmark::DoNotOptimize(rig->step());
        state.PauseTiming();
        rig.reset();
        state.ResumeTiming();
    }
}
