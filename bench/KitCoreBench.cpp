// Costs of the kit's platform layer: starting the Gl backend offscreen, one empty frame on each
// backend, and reading a data file line by line.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "kit/file.h"
#include "kit/random.h"
#include "kit/system.h"

namespace {

// Times starting and stopping the kit, its bare frame loop, its line reader and its random
// generator. Those that start the kit first set the headless drivers, then the backend and window
// mode, and pair each successful InitializeKit with a ShutdownKit. The line reader builds its own
// input in a temporary folder that it removes afterwards.
void prepareHeadless() {
    // The final 0 keeps a driver already set in the environment, so a run can still choose a
    // different one.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

void BM_KitGlStartAndShutdownOffscreen(benchmark::State& state) {
    prepareHeadless();
    kit::SelectBackend(kit::BackendKind::Gl);
    ChangeWindowMode(1);
    for (auto _ : state) {
        if (InitializeKit() != 0) {
            state.SkipWithError("the Gl backend could not start");
            // A range-for benchmark loop has to be left explicitly after SkipWithError; breaking
            // here also skips ShutdownKit for a start that failed.
            break;
        }
        ShutdownKit();
    }
}
BENCHMARK(BM_KitGlStartAndShutdownOffscreen)->Unit(benchmark::kMillisecond)->Iterations(5);

void emptyFrames(benchmark::State& state, kit::BackendKind kind) {
    prepareHeadless();
    kit::SelectBackend(kind);
    ChangeWindowMode(1);
    if (InitializeKit() != 0) {
        state.SkipWithError("the kit could not start");
        return;
    }
    for (auto _ : state) {
        PresentFrame();
        PumpWindowMessages();
        ClearDrawTarget(nullptr);
    }
    ShutdownKit();
}
void BM_KitEmptyFrameGl(benchmark::State& state) { emptyFrames(state, kit::BackendKind::Gl); }
void BM_KitEmptyFrameNull(benchmark::State& state) { emptyFrames(state, kit::BackendKind::Null); }
BENCHMARK(BM_KitEmptyFrameGl)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KitEmptyFrameNull)->Unit(benchmark::kMicrosecond);

// A 1 MB text of 80-byte lines.
void BM_KitReadDataLine1MB(benchmark::State& state) {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("talvesk-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    {
        // Each line is 78 characters plus CR LF, so 13108 lines make 1,048,640 bytes. The inner
        // scope closes the stream, flushing the text to disk before it is read.
        std::ofstream out(dir / "lines.txt", std::ios::binary);
        std::string line(78, 'x');
        for (int i = 0; i < 13108; i++) out << line << "\r\n";
    }
    std::string oldRoot = kit::DataRoot();
    kit::SetDataRoot(dir.string());
    char buffer[512];
    for (auto _ : state) {
        int f = OpenDataFile("lines.txt", 0);
        int lines = 0;
        while (ReadDataLine(buffer, sizeof buffer, f) >= 0) lines++;
        CloseDataFile(f);
        benchmark::DoNotOptimize(lines);
    }
    // The root goes back before its folder is deleted, so later benchmarks do not inherit a
    // missing path.
    kit::SetDataRoot(oldRoot);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_KitReadDataLine1MB)->Unit(benchmark::kMillisecond);

void BM_KitRandomUpTo(benchmark::State& state) {
    SeedRandom(1);
    for (auto _ : state) benchmark::DoNotOptimize(RandomUpTo(359));
}
BENCHMARK(BM_KitRandomUpTo);

}  // namespace
