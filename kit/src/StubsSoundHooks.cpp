// Temporary do-nothing sound seams; deleted when the sound module lands.
#include "internal/Hooks.h"

namespace kit {
bool SoundStartup(bool) { return true; }
void SoundShutdown() {}
}  // namespace kit
