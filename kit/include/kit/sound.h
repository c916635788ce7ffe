// Sounds and music: WAV and Ogg Vorbis, mixed by the kit.
#pragma once
#include <cstdint>

constexpr int PLAY_ONCE = 1;  // PlaySoundHandle: once in the background
constexpr int PLAY_LOOP = 3;  // looping in the background

int LoadSoundToHandle(const char* path, int bufferCount = 3, int notUsed = -1);  // -1 on failure
int SetSoundStorageKind(int kind);  // 0 decoded whole at load, nonzero decoded as it plays (later loads)
int SetSoundLevel(int volume, int sound);  // 0..255, clamped
int PlaySoundHandle(int sound, int playType, int fromStart = 1);
int SetSoundLoopStartMs(int ms, int sound);
int StopSoundHandle(int sound);
int IsSoundPlaying(int sound);  // 1 playing
int FreeSoundHandle(int sound, int notUsed = 0);
int PlaySoundFileOnce(const char* path, int playType);

namespace kit {
// Mixes `frames` stereo frames at 44.1 kHz into `out` (interleaved), advancing every voice.
// Tests and the null backend drive the mixer this way.
void MixAudio(int16_t* out, int frames);
constexpr int MIX_RATE = 44100;
}  // namespace kit
