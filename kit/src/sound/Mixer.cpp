// The sound module: handles, voices and the mixer.
//
// Threads. The game thread owns the handle table. The mixer runs in the SDL audio callback (or in
// kit::MixAudio when no device is open) and walks a fixed array of active voices under `mixLock`; the
// game thread holds that lock only to flip a few fields, never while reading files, decoding or
// allocating. Streamed music is decoded ahead into a per-voice ring (OggStream) by a small worker thread
// under `streamLock`, which the mixer never takes: an empty ring only means a short silence (a voice waits,
// it skips nothing). The game thread never decodes: a play opens the file once per play buffer and asks
// for a restart, and the worker seeks and decodes. Without a device, MixAudio decodes ahead itself before
// each block, so offline mixing is exact and repeatable.
//
// Storage: WAV files are always held whole (they are short effects). An Ogg file is decoded whole or
// streamed by the storage kind: 0 whole, nonzero streamed, and by default (before any
// SetSoundStorageKind) streamed when longer than AUTO_STREAM_SECONDS, so chapter music never sits
// decoded in memory while short Ogg effects cost no decoder at play.
#include <SDL.h>
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "internal/Hooks.h"
#include "kit/file.h"
#include "kit/measure.h"
#include "kit/sound.h"
#include "kit/system.h"
#include "sound/OggStream.h"
#include "sound/SoundData.h"

namespace kit {
namespace {

constexpr int MAX_ACTIVE = 256;          // voices mixed at once
constexpr int MAX_BUFFERS = 16;          // play buffers of one handle
constexpr int BLOCK = 1024;              // frames mixed per pass
constexpr int AUTO_STREAM_SECONDS = 10;  // default storage: longer Ogg files stream
constexpr uint64_t FRAC_ONE = uint64_t(1) << 32;
constexpr uint64_t FRAC_MASK = FRAC_ONE - 1;

struct Sound;

struct Voice {
    Sound* sound = nullptr;
    bool playing = false;  // mixer-visible, under mixLock
    bool looping = false;
    int activeSlot = -1;    // index in the active array, -1 when not mixed
    uint64_t pos = 0;       // 32.32 frame position (streamed: only the fraction is used)
    uint64_t startSeq = 0;  // order of starts, to find the oldest play
    bool everStarted = false;
    std::unique_ptr<OggStream> stream;
};

struct Sound {
    int id = 0;
    SoundData data;
    float gain = 1.0f;
    uint64_t step = FRAC_ONE;  // source frames per output frame, 32.32
    std::atomic<int64_t> loopStart{0};
    std::vector<std::unique_ptr<Voice>> voices;
    bool autoFree = false;
};

struct State {
    std::mutex mixLock;
    std::mutex streamLock;
    Voice* active[MAX_ACTIVE] = {};
    int activeCount = 0;
    float accumulator[BLOCK * 2] = {};

    std::unordered_map<int, std::unique_ptr<Sound>> sounds;
    std::vector<OggStream*> streams;  // under streamLock
    int nextId = 1;
    int storageKind = -1;  // -1: by length
    uint64_t startSeq = 0;

    SDL_AudioDeviceID device = 0;
    std::thread worker;
    std::mutex workerWait;
    std::condition_variable workerWake;
    bool workerRun = false;  // under workerWait

    std::atomic<bool> attention{false};  // a voice ended that the game thread must look at
    std::atomic<uint64_t> mixedFrames{0};
};

// Never destroyed: handles may be freed by singletons at process exit, after other statics are gone.
State& S() {
    static State* state = new State;
    return *state;
}

// Puts a voice into the mixer; when every slot is taken the play does not start.
bool Activate(State& s, Voice* v) {
    if (v->activeSlot >= 0) return true;
    if (s.activeCount >= MAX_ACTIVE) {
        v->playing = false;
        if (v->stream) v->stream->live.store(false, std::memory_order_relaxed);
        return false;
    }
    v->activeSlot = s.activeCount;
    s.active[s.activeCount++] = v;
    return true;
}

void Deactivate(State& s, Voice* v) {
    v->playing = false;
    if (v->stream) v->stream->live.store(false, std::memory_order_relaxed);
    if (v->activeSlot < 0) return;
    int last = --s.activeCount;
    s.active[v->activeSlot] = s.active[last];
    s.active[v->activeSlot]->activeSlot = v->activeSlot;
    s.active[last] = nullptr;
    v->activeSlot = -1;
}

inline float Lerp(int a, int b, float t) { return float(a) + float(b - a) * t; }

// Mixes one voice held whole into acc; false when the voice has ended.
bool MixWhole(Voice* v, float* acc, int n) {
    const Sound& snd = *v->sound;
    const int16_t* pcm = snd.data.pcm.data();
    const int ch = snd.data.channels;
    const int64_t frames = snd.data.frames;
    int64_t loop = snd.loopStart.load(std::memory_order_relaxed);
    if (loop < 0 || loop >= frames) loop = 0;
    const float gain = snd.gain;
    const uint64_t step = snd.step;
    uint64_t pos = v->pos;
    for (int i = 0; i < n; i++) {
        int64_t idx = int64_t(pos >> 32);
        if (idx >= frames) {
            if (!v->looping) {
                v->pos = pos;
                return false;
            }
            idx = loop + (idx - frames) % (frames - loop);
            pos = (uint64_t(idx) << 32) | (pos & FRAC_MASK);
        }
        int64_t next = idx + 1 < frames ? idx + 1 : (v->looping ? loop : idx);
        float t = float(pos & FRAC_MASK) * (1.0f / 4294967296.0f);
        const int16_t* a = pcm + idx * ch;
        const int16_t* b = pcm + next * ch;
        float l = Lerp(a[0], b[0], t);
        float r = ch == 2 ? Lerp(a[1], b[1], t) : l;
        acc[2 * i] += l * gain;
        acc[2 * i + 1] += r * gain;
        pos += step;
    }
    v->pos = pos;
    return true;
}

// Mixes one streamed voice from its ring; false when the stream has ended and is drained.
bool MixStream(Voice* v, float* acc, int n) {
    const Sound& snd = *v->sound;
    OggStream& st = *v->stream;
    const int16_t* ring = st.ring();
    const int ch = st.channels();
    const uint64_t mask = OggStream::RING_FRAMES - 1;
    const float gain = snd.gain;
    const uint64_t step = snd.step;
    uint64_t frac = v->pos & FRAC_MASK;
    uint64_t r = st.readIndex();
    bool finished = st.finished();  // read before the write index, so a finished stream's last frames count
    uint64_t w = st.writeIndex();
    bool alive = true;
    for (int i = 0; i < n; i++) {
        uint64_t avail = w - r;
        if (avail == 0) {
            alive = !finished;  // drained: ended, or an underrun that the worker will make good
            break;
        }
        if (avail == 1 && !finished) break;  // the next frame is not decoded yet
        const int16_t* a = ring + (r & mask) * uint64_t(ch);
        const int16_t* b = avail >= 2 ? ring + ((r + 1) & mask) * uint64_t(ch) : a;
        float t = float(frac) * (1.0f / 4294967296.0f);
        float l = Lerp(a[0], b[0], t);
        float rr = ch == 2 ? Lerp(a[1], b[1], t) : l;
        acc[2 * i] += l * gain;
        acc[2 * i + 1] += rr * gain;
        frac += step;
        uint64_t advance = frac >> 32;
        frac &= FRAC_MASK;
        r += std::min(advance, avail);
    }
    st.setReadIndex(r);
    v->pos = frac;
    return alive;
}

// The one mixing function: the audio callback and MixAudio both come here.
void MixBlock(State& s, int16_t* out, int frames) {
    std::lock_guard<std::mutex> lock(s.mixLock);
    while (frames > 0) {
        int n = std::min(frames, BLOCK);
        float* acc = s.accumulator;
        std::fill(acc, acc + 2 * n, 0.0f);
        for (int k = 0; k < s.activeCount;) {
            Voice* v = s.active[k];
            bool alive = v->stream ? MixStream(v, acc, n) : MixWhole(v, acc, n);
            if (alive) {
                k++;
                continue;
            }
            Deactivate(s, v);  // swaps the last active voice into slot k
            if (v->sound->autoFree || (v->stream && v->stream->failed.load(std::memory_order_relaxed)))
                s.attention.store(true, std::memory_order_relaxed);
        }
        for (int i = 0; i < 2 * n; i++) {
            float x = acc[i];
            x = x > 32767.0f ? 32767.0f : (x < -32768.0f ? -32768.0f : x);
            out[i] = int16_t(std::lrint(x));
        }
        out += 2 * n;
        frames -= n;
        s.mixedFrames.fetch_add(uint64_t(n), std::memory_order_relaxed);
    }
}

void AudioCallback(void* user, Uint8* stream, int len) {
    MixBlock(*static_cast<State*>(user), reinterpret_cast<int16_t*>(stream), len / 4);
}

void PumpStreams(State& s) {
    std::lock_guard<std::mutex> lock(s.streamLock);
    for (OggStream* st : s.streams)
        if (st->live.load(std::memory_order_relaxed)) st->fill();
}

void WorkerLoop(State& s) {
    pthread_setname_np(pthread_self(), "kit-stream");  // tells it from the game thread in a profile
    std::unique_lock<std::mutex> wait(s.workerWait);
    while (s.workerRun) {
        wait.unlock();
        PumpStreams(s);
        wait.lock();
        s.workerWake.wait_for(wait, std::chrono::milliseconds(5));
    }
}

void WakeWorker(State& s) {
    if (s.device) s.workerWake.notify_one();
}

void Report(const char* what, const std::string& path) {
    PrintDebugText("sound: %s: %s", what, path.c_str());
}

void FreeSound(State& s, Sound* snd) {
    {
        std::lock_guard<std::mutex> streams(s.streamLock);
        {
            std::lock_guard<std::mutex> mix(s.mixLock);
            for (auto& v : snd->voices) Deactivate(s, v.get());
        }
        for (auto& v : snd->voices)
            if (v->stream) std::erase(s.streams, v->stream.get());
    }
    s.sounds.erase(snd->id);  // decoders and samples are released here, outside the mixer's lock
}

// Game-thread housekeeping: reports streams that went bad during play and frees finished one-shot files.
void Sweep(State& s) {
    if (!s.attention.exchange(false, std::memory_order_relaxed)) return;
    std::vector<Sound*> done;
    {
        std::lock_guard<std::mutex> mix(s.mixLock);
        for (auto& [id, snd] : s.sounds) {
            bool playing = false;
            for (auto& v : snd->voices) {
                playing = playing || v->playing;
                if (v->stream && v->stream->failed.load(std::memory_order_relaxed) && !v->stream->reported) {
                    v->stream->reported = true;
                    Report("corrupt stream, voice stopped", snd->data.filePath);
                }
            }
            if (snd->autoFree && !playing) done.push_back(snd.get());
        }
    }
    for (Sound* snd : done) FreeSound(s, snd);
}

Sound* Find(int handle) {
    State& s = S();
    Sweep(s);
    if (handle <= 0) return nullptr;
    auto it = s.sounds.find(handle);
    return it == s.sounds.end() ? nullptr : it->second.get();
}

bool EndsWithOgg(const std::string& p) {
    if (p.size() < 4) return false;
    std::string ext = p.substr(p.size() - 4);
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".ogg";
}

bool IsOggFile(const std::string& path) {
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return EndsWithOgg(path);
    char magic[4] = {};
    size_t got = fread(magic, 1, 4, f);
    fclose(f);
    return got == 4 ? memcmp(magic, "OggS", 4) == 0 : EndsWithOgg(path);
}

int Load(const char* path, int bufferCount) {
    State& s = S();
    Sweep(s);
    if (!path) return -1;
    std::string fsPath = DataPath(path);
    auto snd = std::make_unique<Sound>();
    std::string error;
    bool ok;
    if (IsOggFile(fsPath)) {
        bool stream = s.storageKind != 0;
        if (s.storageKind < 0) {
            SoundData probe;
            ok = LoadOgg(fsPath, true, probe, error);
            stream = ok && probe.frames > int64_t(probe.rate) * AUTO_STREAM_SECONDS;
        }
        ok = LoadOgg(fsPath, stream, snd->data, error);
    } else {
        ok = LoadWav(fsPath, snd->data, error);
    }
    if (!ok) {
        PrintDebugText("sound: cannot load %s (%s)", path, error.c_str());
        return -1;
    }
    snd->step = (uint64_t(snd->data.rate) << 32) / uint64_t(MIX_RATE);
    int buffers = std::clamp(bufferCount, 1, MAX_BUFFERS);
    for (int i = 0; i < buffers; i++) {
        auto v = std::make_unique<Voice>();
        v->sound = snd.get();
        snd->voices.push_back(std::move(v));
    }
    snd->id = s.nextId++;
    int id = snd->id;
    s.sounds.emplace(id, std::move(snd));
    return id;
}

}  // namespace

bool SoundStartup(bool useDevice) {
    State& s = S();
    s.storageKind = -1;  // every session loads by the default storage until it sets another
    if (!useDevice || s.device) return true;
    SDL_AudioSpec want{};
    want.freq = MIX_RATE;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = AudioCallback;
    want.userdata = &s;
    auto open = [&]() -> SDL_AudioDeviceID {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
        SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (!dev) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return dev;
    };
    s.device = open();
    if (!s.device) {
        // No usable device: SDL's dummy driver keeps the mixer (and the game's timing of it) running.
        fprintf(stderr, "sound: no audio device (%s); using the dummy driver\n", SDL_GetError());
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        s.device = open();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);  // a later start tries the real device again
    }
    if (!s.device) {
        fprintf(stderr, "sound: the dummy audio driver failed too (%s); sound is off\n", SDL_GetError());
        return true;
    }
    {
        std::lock_guard<std::mutex> lock(s.workerWait);
        s.workerRun = true;
    }
    s.worker = std::thread(WorkerLoop, std::ref(s));
    SDL_PauseAudioDevice(s.device, 0);
    return true;
}

void SoundShutdown() {
    State& s = S();
    if (s.device) {
        SDL_CloseAudioDevice(s.device);  // waits for a running callback
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s.device = 0;
        {
            std::lock_guard<std::mutex> lock(s.workerWait);
            s.workerRun = false;
        }
        s.workerWake.notify_one();
        if (s.worker.joinable()) s.worker.join();
    }
    while (!s.sounds.empty()) FreeSound(s, s.sounds.begin()->second.get());
}

void MixAudio(int16_t* out, int frames) {
    State& s = S();
    if (frames <= 0 || !out) return;
    if (s.device) {  // the device's callback drives the mixer
        std::fill(out, out + 2 * size_t(frames), int16_t(0));
        return;
    }
    while (frames > 0) {
        int n = std::min(frames, BLOCK);
        PumpStreams(s);
        MixBlock(s, out, n);
        out += 2 * n;
        frames -= n;
    }
}

uint64_t MixedFrameCount() { return S().mixedFrames.load(std::memory_order_relaxed); }

size_t SoundBytesHeld(int sound) {
    Sound* snd = Find(sound);
    if (!snd) return 0;
    size_t bytes = snd->data.pcm.capacity() * sizeof(int16_t);
    for (auto& v : snd->voices)
        if (v->stream) bytes += v->stream->bytesHeld();
    return bytes;
}

bool IsSoundStreamed(int sound) {
    Sound* snd = Find(sound);
    return snd && snd->data.streamed;
}

uint64_t StreamFramesDecoded(int sound) {
    Sound* snd = Find(sound);
    uint64_t frames = 0;
    if (snd)
        for (auto& v : snd->voices)
            if (v->stream) frames += v->stream->writeIndex();
    return frames;
}

int SoundLevel(int sound) {
    Sound* snd = Find(sound);
    if (!snd) return -1;
    std::lock_guard<std::mutex> lock(S().mixLock);
    return static_cast<int>(snd->gain * 255.0f + 0.5f);
}

}  // namespace kit

using kit::Find;
using kit::S;

int LoadSoundToHandle(const char* path, int bufferCount, int) { return kit::Load(path, bufferCount); }

int SetSoundStorageKind(int kind) {
    S().storageKind = kind;
    return 0;
}

int SetSoundLevel(int volume, int sound) {
    kit::Sound* snd = Find(sound);
    if (!snd) return -1;
    volume = std::clamp(volume, 0, 255);
    std::lock_guard<std::mutex> lock(S().mixLock);
    snd->gain = float(volume) / 255.0f;
    return 0;
}

int PlaySoundHandle(int sound, int playType, int fromStart) {
    kit::Sound* snd = Find(sound);
    if (!snd) return -1;
    kit::State& s = S();
    bool looping = playType == PLAY_LOOP;
    kit::Voice* v = nullptr;
    {
        std::lock_guard<std::mutex> mix(s.mixLock);
        if (!fromStart) {
            // Go on from where the latest play stopped.
            kit::Voice* latest = nullptr;
            for (auto& c : snd->voices)
                if (c->everStarted && (!latest || c->startSeq > latest->startSeq)) latest = c.get();
            bool resumable = latest && (latest->playing ||
                                        (latest->stream ? !latest->stream->drained()
                                                        : int64_t(latest->pos >> 32) < snd->data.frames));
            if (resumable) {
                latest->looping = looping;
                if (!latest->playing) {
                    latest->playing = true;
                    if (latest->stream) latest->stream->live.store(true, std::memory_order_relaxed);
                    if (!kit::Activate(s, latest)) return -1;
                }
                kit::WakeWorker(s);
                return 0;
            }
        }
        // A free play buffer, else the oldest play starts over.
        for (auto& c : snd->voices)
            if (!c->playing) {
                v = c.get();
                break;
            }
        if (!v)
            for (auto& c : snd->voices)
                if (!v || c->startSeq < v->startSeq) v = c.get();
        if (!snd->data.streamed) {
            kit::Deactivate(s, v);
            v->pos = 0;
            v->looping = looping;
            v->playing = true;
            v->everStarted = true;
            v->startSeq = ++s.startSeq;
            kit::Activate(s, v);
            return v->activeSlot >= 0 ? 0 : -1;
        }
        kit::Deactivate(s, v);
    }
    // Streamed: (re)open the voice's decoder and empty its ring; the decoding side seeks and decodes.
    std::lock_guard<std::mutex> streams(s.streamLock);
    if (!v->stream) {
        auto st = std::make_unique<kit::OggStream>(snd->data, snd->loopStart);
        if (!st->open()) {
            kit::Report("cannot open stream", snd->data.filePath);
            return -1;
        }
        v->stream = std::move(st);
        s.streams.push_back(v->stream.get());
    }
    v->stream->restart(looping);
    if (v->stream->failed.load(std::memory_order_relaxed) && !v->stream->reported) {
        v->stream->reported = true;
        kit::Report("corrupt stream, voice stopped", snd->data.filePath);
    }
    std::lock_guard<std::mutex> mix(s.mixLock);
    v->pos = 0;
    v->looping = looping;
    v->playing = true;
    v->everStarted = true;
    v->startSeq = ++s.startSeq;
    v->stream->live.store(true, std::memory_order_relaxed);
    kit::Activate(s, v);
    kit::WakeWorker(s);
    return v->activeSlot >= 0 ? 0 : -1;
}

int SetSoundLoopStartMs(int ms, int sound) {
    kit::Sound* snd = Find(sound);
    if (!snd) return -1;
    int64_t frame = int64_t(std::max(ms, 0)) * snd->data.rate / 1000;
    snd->loopStart.store(frame, std::memory_order_relaxed);
    return 0;
}

int StopSoundHandle(int sound) {
    kit::Sound* snd = Find(sound);
    if (!snd) return -1;
    std::lock_guard<std::mutex> lock(S().mixLock);
    for (auto& v : snd->voices) kit::Deactivate(S(), v.get());
    return 0;
}

int IsSoundPlaying(int sound) {
    kit::Sound* snd = Find(sound);
    if (!snd) return -1;
    std::lock_guard<std::mutex> lock(S().mixLock);
    for (auto& v : snd->voices)
        if (v->playing) return 1;
    return 0;
}

int FreeSoundHandle(int sound, int) {
    kit::Sound* snd = Find(sound);
    if (!snd) return -1;
    kit::FreeSound(S(), snd);
    return 0;
}

int PlaySoundFileOnce(const char* path, int playType) {
    int handle = kit::Load(path, 1);
    if (handle < 0) return -1;
    Find(handle)->autoFree = true;
    if (PlaySoundHandle(handle, playType, 1) != 0) {
        FreeSoundHandle(handle, 0);
        return -1;
    }
    return 0;
}
