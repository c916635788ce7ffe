// Costs of the saved files and of one recorded or played update.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "app/ChapterData.h"
#include "app/Helpers.h"
#include "app/Md5Digest.h"
#include "app/Pad.h"
#include "app/Replayer.h"
#include "app/SavedBarrageData.h"
#include "app/SavedData.h"
#include "kit/shell.h"

namespace {
// Times the digest, the save files and the replay path, using the game's own singletons. The
// benchmarks that save call this helper first; it redirects saving to a temporary folder once per
// process, and later calls return at once. Setup stays outside the timed loops, except that the
// replay benchmark also times generating its input.
void useTemporarySaveFolder() {
    static bool done = false;
    if (done) return;
    done = true;
    std::filesystem::path root = std::filesystem::temp_directory_path() / "talvesk-bench-saves";
    setenv("TALVESK_SAVE_ROOT", root.c_str(), 1);
    std::filesystem::create_directories(root);
    // With the working directory moved here, a relative save path resolves inside the temporary
    // folder too.
    std::filesystem::current_path(root);
    std::filesystem::create_directories(kit::Cp932ToUtf8(getSaveFolderPath() + "SavedData"));
}

void BM_SavedDataDigest4504Bytes(benchmark::State& state) {
    uint8_t block[SavedData::FILE_SIZE] = {1, 2, 3};
    char text[32];
    for (auto _ : state) benchmark::DoNotOptimize(makeDigestText(block, SavedData::DIGEST_COVERED, text));
}
BENCHMARK(BM_SavedDataDigest4504Bytes);

void BM_SavedDataSaveAndLoad(benchmark::State& state) {
    useTemporarySaveFolder();
    SavedData& d = SavedData::getInstance();
    for (auto _ : state) {
        // Saving first gives load a file to read even when the folder starts out empty.
        d.save();
        benchmark::DoNotOptimize(d.load());
    }
}
BENCHMARK(BM_SavedDataSaveAndLoad)->Unit(benchmark::kMicrosecond);

void BM_SpellStatisticsSaveAndLoad570Keys(benchmark::State& state) {
    useTemporarySaveFolder();
    SavedBarrageData& s = SavedBarrageData::getInstance();
    for (auto _ : state) {
        s.save();
        s.load();
    }
}
BENCHMARK(BM_SpellStatisticsSaveAndLoad570Keys)->Unit(benchmark::kMicrosecond);

void BM_CheckpointSave(benchmark::State& state) {
    useTemporarySaveFolder();
    const int categories[9] = {};
    ChapterData record(1, 1, false, 100, 9, 12345, 0, 0, 600, categories, 0);
    for (auto _ : state) record.save();
}
BENCHMARK(BM_CheckpointSave)->Unit(benchmark::kMicrosecond);

void BM_ReplayRecordAndPlay10000Updates(benchmark::State& state) {
    Replayer& r = Replayer::getInstance();
    // Seeded once, outside the loop: runs repeat, but successive iterations record different
    // input.
    std::mt19937 rng(1);
    int counts[16] = {};
    std::vector<uint8_t> file;
    for (auto _ : state) {
        r.startRecording(1, ReplayMode::Story);
        for (int f = 0; f < 10000; f++) {
            // Each count flips with a chance of 1 in 16, otherwise a held one grows and a released
            // one stays 0. A press held for three updates reads 0, 1, 2, 3, 0.
            for (int& c : counts) c = rng() % 16 == 0 ? (c ? 0 : 1) : (c ? c + 1 : 0);
            Pad::getInstance().setCounts(counts);
            r.recordFrame();
        }
        file = r.recording().encode();
        r.stopRecording();
        // The replay starts from the encoded bytes in memory, and the vector stays unchanged until
        // stopReplay.
        r.startReplayFrom(file.data(), file.size());
        for (int f = 0; f < 10000; f++) benchmark::DoNotOptimize(r.playFrame());
        r.stopReplay();
    }
    // Taken from the last iteration's encoding: a file of 1016 bytes would report (1016 - 216) / 4
    // = 200.
    state.counters["events"] = double((file.size() - 216) / 4);
}
BENCHMARK(BM_ReplayRecordAndPlay10000Updates)->Unit(benchmark::kMillisecond);
}  // namespace
