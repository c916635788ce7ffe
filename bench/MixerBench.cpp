// Mixer cost with 32 voices, and the memory a playing streamed 3-minute Ogg track holds.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "kit/SoundFiles.h"
#include "kit/sound.h"

namespace {

std::string BenchDir() {
    static std::string dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("talvesk-mixbench-" + std::to_string(getpid()));
        std::filesystem::create_directories(d);
        return d.string();
    }();
    return dir;
}

double ThreadCpuSeconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

float BenchTone(long i, int c) { return 0.3f * std::sin(float(i) * (0.02f + 0.005f * float(c))); }

// 32 looping voices: effects at 44.1 kHz and 22.05 kHz (resampled), mono and stereo; with `withMusic`
// one of them is a streamed Ogg track decoded as it plays.
void BM_Mix32Voices(benchmark::State& state, bool withMusic) {
    std::string dir = BenchDir();
    std::vector<int16_t> samples(44100 * 2);
    for (size_t i = 0; i < samples.size(); i++) samples[i] = int16_t(3000.0f * std::sin(float(i) * 0.05f));
    soundfiles::WriteWav(dir + "/a.wav", 44100, 1, 16, samples);
    soundfiles::WriteWav(dir + "/b.wav", 22050, 2, 16, samples);
    if (withMusic) soundfiles::WriteOgg(dir + "/m.ogg", 44100, 2, 44100 * 20, BenchTone);
    SetSoundStorageKind(1);
    std::vector<int> handles;
    for (int i = 0; i < (withMusic ? 31 : 32); i++) {
        int h = LoadSoundToHandle((dir + (i % 2 ? "/a.wav" : "/b.wav")).c_str(), 1, -1);
        SetSoundLevel(40, h);
        PlaySoundHandle(h, PLAY_LOOP, 1);
        handles.push_back(h);
    }
    if (withMusic) {
        int h = LoadSoundToHandle((dir + "/m.ogg").c_str(), 3, -1);
        PlaySoundHandle(h, PLAY_LOOP, 1);
        handles.push_back(h);
    }
    std::vector<int16_t> out(size_t(kit::MIX_RATE) * 2);
    double cpuSeconds = 0;
    for (auto _ : state) {
        double start = ThreadCpuSeconds();
        kit::MixAudio(out.data(), kit::MIX_RATE);  // one second of audio
        cpuSeconds += ThreadCpuSeconds() - start;
        benchmark::DoNotOptimize(out.data());
    }
    // Seconds of CPU per second of audio, as percent of one core.
    state.counters["core_percent"] = 100.0 * cpuSeconds / double(state.iterations());
    for (int h : handles) FreeSoundHandle(h, 0);
    SetSoundStorageKind(-1);
}
BENCHMARK_CAPTURE(BM_Mix32Voices, effects, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Mix32Voices, effects_and_streamed_music, true)->Unit(benchmark::kMillisecond);

// Heap held by a 3-minute stereo Ogg track while it plays streamed: the kit's ring, and everything
// including the decoder's own state; and for comparison the same track decoded whole.
void BM_StreamedTrackMemory(benchmark::State& state) {
    std::string path = BenchDir() + "/long.ogg";
    if (!std::filesystem::exists(path)) soundfiles::WriteOgg(path, 44100, 2, 44100L * 180, BenchTone);
    std::vector<int16_t> out(size_t(kit::MIX_RATE) * 2);
    double kitBytes = 0, heapBytes = 0, wholeBytes = 0;
    for (auto _ : state) {
        SetSoundStorageKind(1);
        malloc_trim(0);
        size_t before = mallinfo2().uordblks;
        int h = LoadSoundToHandle(path.c_str(), 3, -1);
        PlaySoundHandle(h, PLAY_LOOP, 1);
        kit::MixAudio(out.data(), kit::MIX_RATE);
        heapBytes = double(mallinfo2().uordblks - before);
        kitBytes = double(kit::SoundBytesHeld(h));
        FreeSoundHandle(h, 0);
        SetSoundStorageKind(0);
        int whole = LoadSoundToHandle(path.c_str(), 3, -1);
        wholeBytes = double(kit::SoundBytesHeld(whole));
        FreeSoundHandle(whole, 0);
    }
    SetSoundStorageKind(-1);
    state.counters["ring_bytes"] = kitBytes;
    state.counters["heap_bytes_with_decoder"] = heapBytes;
    state.counters["whole_decode_bytes"] = wholeBytes;
}
BENCHMARK(BM_StreamedTrackMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
