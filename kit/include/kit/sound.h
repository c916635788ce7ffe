// Sounds and music: WAV and Ogg Vorbis, mixed by the kit.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int PLAY_ONCE = 1;  // PlaySoundHandle: once in the background
constexpr int PLAY_LOOP = 3;  // looping in the background

int LoadSoundToHandle(const char* path, int bufferCount = 3, int notUsed = -1);  // -1 on failure
// Storage of Ogg files loaded from now on: 0 decoded whole at load, nonzero decoded as it plays.
// By default (and after a call with -1) an Ogg file longer than 10 seconds is decoded as it plays, a
// shorter one whole. WAV files are always held whole.
int SetSoundStorageKind(int kind);
int SetSoundLevel(int volume, int sound);  // 0..255, clamped
// Any play type but PLAY_LOOP plays once in the background; nothing blocks. fromStart 0 goes on from
// where the latest play of the handle was stopped. With every play buffer busy, the oldest play starts over.
int PlaySoundHandle(int sound, int playType, int fromStart = 1);
int SetSoundLoopStartMs(int ms, int sound);
int StopSoundHandle(int sound);
int IsSoundPlaying(int sound);                          // 1 playing, 0 not, -1 no such handle
int FreeSoundHandle(int sound, int notUsed = 0);        // stops it; -1, 0, freed handles: nothing happens
int PlaySoundFileOnce(const char* path, int playType);  // loads, plays, frees when done; -1 on failure

namespace kit {
// Mixes `frames` stereo frames at 44.1 kHz into `out` (interleaved), advancing every voice.
// Tests and the null backend drive the mixer this way; while a device is open it gives silence.
void MixAudio(int16_t* out, int frames);
constexpr int MIX_RATE = 44100;
// Diagnostics: frames mixed since start (device or offline); sample and ring bytes a handle holds;
// whether a handle is decoded as it plays.
uint64_t MixedFrameCount();
size_t SoundBytesHeld(int sound);
bool IsSoundStreamed(int sound);
// The level last set with SetSoundLevel (0..255), -1 for no such handle.
int SoundLevel(int sound);
}  // namespace kit
