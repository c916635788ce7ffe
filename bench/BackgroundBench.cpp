// A dense play frame over each chapter's stage background and over the spell-card strips, on the GL
// backend offscreen at 1280 x 960, beside the same frame over a plain background (one filled field and
// a checker of darker squares, as the game had before its stage backgrounds). The two frames alternate
// in one run, so the machine's load hits both alike; the figures are milliseconds per frame with the
// drawing finished.
#include <benchmark/benchmark.h>
#include <time.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "background/Background.h"
#include "kit/kit.h"

namespace {

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) * 1e-6;
}

struct GlKit {
    GlKit() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        kit::SelectBackend(kit::BackendKind::Gl);
        ChangeWindowMode(1);
        SetScreenFormat(1280, 960, 32, 60);
        started = InitializeKit() == 0;
        kit::SetDataRoot(TALVESK_GAME_DIR);
    }
    ~GlKit() {
        if (started) ShutdownKit();
        kit::SelectBackend(kit::BackendKind::Null);
    }
    bool started = false;
};

// The old stand-in: a field of one colour and a scrolling checker of darker squares.
void drawPlain(int frame) {
    SetClipRect(0, 0, 896, 960);
    DrawRectShape(0, 0, 896, 960, PackColor(24, 40, 72), 1);
    unsigned int dark = PackColor(18, 30, 54);
    for (int row = -2; row < 9; row++)
        for (int col = -1; col < 8; col++) {
            if (((row + col) & 1) != 0) continue;
            int x = col * 128, y = row * 128 + frame % 128;
            DrawRectShape(x, y, x + 128, y + 128, dark, 1);
        }
    SetClipRect(0, 0, 1280, 960);
}

// Two thousand round bullets in eight colours over the field, half of them additive: a dense spell card.
void drawBullets(const int* cells, int frame) {
    for (int i = 0; i < 2000; i++) {
        float a = static_cast<float>(i) * 0.0137f + static_cast<float>(frame) * 0.01f;
        float r = 40.0f + static_cast<float>(i % 400);
        float x = 448.0f + std::cos(a) * r, y = 300.0f + std::sin(a) * r * 0.9f;
        SetBlendRule(i % 2 == 0 ? BLEND_ALPHA : BLEND_ADD, 255);
        DrawImageRotatedFloat(x, y, 1.0, static_cast<double>(a), cells[i % 8], 1);
    }
    SetBlendRule(BLEND_NONE, 0);
}

// range(0): chapter index 0..6, or 7 for the spell-card background (over chapter 0).
void BM_DenseFrameOverBackground(benchmark::State& state) {
    GlKit kit;
    if (!kit.started) {
        state.SkipWithError("no GL offscreen context");
        return;
    }
    int cells[8] = {};
    if (LoadImageTiles("dat/image/bullet/10.tama.png", 8, 8, 1, 62, 62, cells) != 0) {
        state.SkipWithError("no bullet sheet: build the data set first");
        return;
    }
    const int chapter = static_cast<int>(state.range(0));
    Background* stage = nullptr;
    Background* spell = nullptr;
    createBackground(chapter < 7 ? chapter : 0, &stage, &spell);
    Background* shown = chapter < 7 ? stage : spell;
    double withMs = 0.0, plainMs = 0.0;
    int frame = 0;
    for (auto _ : state) {
        double t0 = nowMs();
        ClearDrawTarget(nullptr);
        spell->update();
        stage->update();
        shown->draw();
        drawBullets(cells, frame);
        PresentFrame();
        kit::FinishDrawing();
        double t1 = nowMs();
        ClearDrawTarget(nullptr);
        drawPlain(frame);
        drawBullets(cells, frame);
        PresentFrame();
        kit::FinishDrawing();
        double t2 = nowMs();
        withMs += t1 - t0;
        plainMs += t2 - t1;
        frame++;
    }
    state.counters["bgMs"] = withMs / frame;
    state.counters["plainMs"] = plainMs / frame;
    state.counters["addedMs"] = (withMs - plainMs) / frame;
    delete stage;
    delete spell;
    for (int c : cells) FreeImageHandle(c);
}

}  // namespace

BENCHMARK(BM_DenseFrameOverBackground)
    ->DenseRange(0, 7)
    ->ArgName("chapter")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(1.0);
