// GL pieces shared by the 2D and 3D batches: building their shader programs, the blend state of a
// batch and drawing through a streaming vertex buffer.
#pragma once
#include <cstddef>
#include <initializer_list>

#include "render/GlFunctions.h"

namespace kit::render {

// The blend rules fold into three GPU states.
enum class BlendClass { Alpha, Add, Write };

BlendClass BlendClassOf(int mode);
void ApplyBlend(BlendClass blend);

// Compiles one vertex shader and a fragment shader given in pieces, and links them. 0 when linking
// fails; the driver's log goes to stderr, tagged with `kind` ("" or e.g. "3D ").
GLuint LinkProgram(const char* vertex, const char* const* fragment, int fragmentCount, const char* kind);

// One vertex attribute: `size` components of `type` at byte `offset` of a vertex.
struct VertexAttribute {
    GLint size;
    GLenum type;
    bool normalized;
    std::size_t offset;
};

// Makes a vertex array and its streaming buffer of `capacity` vertices of `stride` bytes, the attributes
// at locations 0, 1, ... in the order given. Both stay bound.
void CreateStream(GLuint& vao, GLuint& vbo, int capacity, std::size_t stride,
                  std::initializer_list<VertexAttribute> attributes);

// Writes `count` vertices of `stride` bytes into the bound buffer of `capacity` vertices at the
// running `offset` (back to the start when they would not fit) and draws them as triangles.
void StreamTriangles(int& offset, int capacity, const void* vertices, int count, std::size_t stride);

}  // namespace kit::render
