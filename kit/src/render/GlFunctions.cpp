/*
 * Asks SDL for the address of each OpenGL function on the list and stores it in the shared table,
 * carrying on after a miss so that stderr names every absent one.
 */
#include "render/GlFunctions.h"

#include <SDL.h>

#include <cstdio>

namespace kit::render {

GlFunctions gl;

bool LoadGlFunctions() {
    bool ok = true;
#define KIT_GL_LOAD(type, name)                                                   \
    gl.name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));          \
    if (gl.name == nullptr) {                                                     \
        std::fprintf(stderr, "kit: OpenGL entry point gl%s is missing\n", #name); \
        ok = false;                                                               \
    }
    KIT_GL_FUNCTIONS(KIT_GL_LOAD)
#undef KIT_GL_LOAD
    return ok;
}

}  // namespace kit::render
