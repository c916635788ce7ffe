// Sounds and music: WAV and Ogg Vorbis, mixed by the kit.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int PLAY_ONCE = 1;  // PlaySoundHandle: once in the background
constexpr int PLAY_LOOP = 3;  // looping in the background

int LoadSoundToHandle(const char* path, int bufferCount = 3, int notUsed = -1);  // -1 on failure
// Storage of Ogg files loaded from now on: 0 decoded whole at load, nonzero decoded as it plays.
// Until the first call, an Ogg file longer than 10 seconds is decoded as it plays, a shorter one whole.
// WAV files are always held whole.
int SetSoundStorageKind(int kind);
int SetSoundLevel(int volume, int sound);  // 0..255, clamped
int PlaySoundHandle(int sound, int playType, int fromStart = 1);
int SetSoundLoopStartMs(int ms, int sound);
int StopSoundHandle(int sound);
int IsSoundPlaying(int sound);  // 1 playing, 0 not, -1 no such handle
int FreeSoundHandle(int sound, int notUsed = 0);
int PlaySoundFileOnce(const char* path, int playType);

namespace kit {
// Mixes `frames` stereo frames at 44.1 kHz into `out` (interleaved), advancing every voice.
// Tests and the null backend drive the mixer this way.
void MixAudio(int16_t* out, int frames);
constexpr int MIX_RATE = 44100;
// Diagnostics: frames mixed since start (device or offline); sample and ring bytes a handle holds;
// whether a handle is decoded as it plays.
uint64_t MixedFrameCount();
size_t SoundBytesHeld(int sound);
bool IsSoundStreamed(int sound);
}  // namespace kit
