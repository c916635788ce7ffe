// Temporary do-nothing renderer seams; deleted when the drawing module lands.
#include "internal/Hooks.h"

namespace kit {
bool RendererStartup(int, int) { return true; }
void RendererShutdown() {}
void RendererPresent(int, int) {}
void RendererClear() {}
}  // namespace kit
