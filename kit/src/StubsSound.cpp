// Temporary do-nothing kit operations until their module lands; delete this file then.
#include "kit/kit.h"

int LoadSoundToHandle(const char*, int, int) { return -1; }
int SetSoundStorageKind(int) { return 0; }
int SetSoundLevel(int, int) { return 0; }
int PlaySoundHandle(int, int, int) { return 0; }
int SetSoundLoopStartMs(int, int) { return 0; }
int StopSoundHandle(int) { return 0; }
int IsSoundPlaying(int) { return 0; }
int FreeSoundHandle(int, int) { return 0; }
int PlaySoundFileOnce(const char*, int) { return 0; }

namespace kit {
void MixAudio(int16_t*, int) {}
}  // namespace kit
