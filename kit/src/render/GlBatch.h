// GL pieces shared by the 2D and 3D batches: building their shader programs, the blend state of a
// batch and drawing through a streaming vertex buffer.
#pragma once
#include <cstddef>

#include "render/GlFunctions.h"

namespace kit::render {

// The blend rules fold into three GPU states.
enum class BlendClass { Alpha, Add, Write };

BlendClass BlendClassOf(int mode);
void ApplyBlend(BlendClass blend);

// Compiles one vertex shader and a fragment shader given in pieces, and links them. 0 when linking
// fails; the driver's log goes to stderr, tagged with `kind` ("" or e.g. "3D ").
GLuint LinkProgram(const char* vertex, const char* const* fragment, int fragmentCount, const char* kind);

// Writes `count` vertices of `stride` bytes into the bound buffer of `capacity` vertices at the
// running `offset` (back to the start when they would not fit) and draws them as triangles.
void StreamTriangles(int& offset, int capacity, const void* vertices, int count, std::size_t stride);

}  // namespace kit::render
