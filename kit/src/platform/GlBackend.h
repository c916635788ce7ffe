// The desktop backend: an SDL2 window with an OpenGL 3.3 core context, its events and the pad.
#pragma once
#include <memory>

#include "core/Backend.h"

namespace kit {
std::unique_ptr<Backend> MakeGlBackend();
}  // namespace kit
