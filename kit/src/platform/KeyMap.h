// SDL's scancodes to the kit's 256 keyboard codes (the PC keyboard's set-1 numbering, extended
// keys at 0x80 + their code).
#pragma once
#include <SDL.h>

namespace kit {
// 0 for a key the kit does not track.
int KeyCodeFromSdl(SDL_Scancode scancode);
}  // namespace kit
