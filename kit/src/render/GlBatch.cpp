/*
 * Builds shader programs, sets the blend state and streams triangles to the GPU. CreateStream
 * leaves its vertex array and buffer bound, and StreamTriangles writes to and draws from whatever
 * is bound at that moment, so a caller with several streams must bind the right one first. The GL
 * context has to be current for all of it except BlendClassOf.
 */
#include "render/GlBatch.h"

#include <cstdio>

#include "kit/kit.h"

namespace kit::render {
namespace {

GLuint Compile(GLenum type, const char* const* sources, int count, const char* kind) {
    GLuint shader = gl.CreateShader(type);
    gl.ShaderSource(shader, count, sources, nullptr);
    gl.CompileShader(shader);
    GLint ok = 0;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    // A failed compile is only logged and the shader is still returned; the link then fails, and
    // LinkProgram answers 0.
    if (!ok) {
        char log[1024];
        gl.GetShaderInfoLog(shader, sizeof log, nullptr, log);
        std::fprintf(stderr, "kit: %sshader compile failed: %s\n", kind, log);
    }
    return shader;
}

}  // namespace

BlendClass BlendClassOf(int mode) {
    switch (mode) {
        case BLEND_ADD:
            return BlendClass::Add;
        case BLEND_WRITE_ALPHA:
            return BlendClass::Write;
        // Every other mode, unknown values included, blends as Alpha.
        default:
            return BlendClass::Alpha;
    }
}

void ApplyBlend(BlendClass blend) {
    switch (blend) {
        case BlendClass::Alpha:
            gl.Enable(GL_BLEND);
            // Alpha has its own factors so that coverage accumulates: 0.5 drawn over 0.5 gives 0.5
            // + 0.5 * 0.5 = 0.75.
            gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendClass::Add:
            gl.Enable(GL_BLEND);
            // Adds colour weighted by source alpha and leaves the target's alpha as it was.
            gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case BlendClass::Write:
            gl.Disable(GL_BLEND);
            break;
    }
}

GLuint LinkProgram(const char* vertex, const char* const* fragment, int fragmentCount, const char* kind) {
    GLuint vs = Compile(GL_VERTEX_SHADER, &vertex, 1, kind);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, fragmentCount, kind);
    GLuint program = gl.CreateProgram();
    gl.AttachShader(program, vs);
    gl.AttachShader(program, fs);
    gl.LinkProgram(program);
    // GL only marks an attached shader for deletion, so both live until the program goes.
    gl.DeleteShader(vs);
    gl.DeleteShader(fs);
    GLint linked = 0;
    gl.GetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024];
        gl.GetProgramInfoLog(program, sizeof log, nullptr, log);
        std::fprintf(stderr, "kit: %sshader link failed: %s\n", kind, log);
        gl.DeleteProgram(program);
        return 0;
    }
    return program;
}

void CreateStream(GLuint& vao, GLuint& vbo, int capacity, std::size_t stride,
                  std::initializer_list<VertexAttribute> attributes) {
    gl.GenVertexArrays(1, &vao);
    gl.BindVertexArray(vao);
    gl.GenBuffers(1, &vbo);
    gl.BindBuffer(GL_ARRAY_BUFFER, vbo);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity * stride), nullptr, GL_STREAM_DRAW);
    GLuint location = 0;
    for (const VertexAttribute& a : attributes) {
        gl.EnableVertexAttribArray(location);
        // Records the currently bound buffer in the vertex array, which is why vbo is bound before
        // this loop.
        gl.VertexAttribPointer(location, a.size, a.type, a.normalized ? GL_TRUE : GL_FALSE,
                               static_cast<GLsizei>(stride), reinterpret_cast<void*>(a.offset));
        location++;
    }
}

void StreamTriangles(int& offset, int capacity, const void* vertices, int count, std::size_t stride) {
    // The buffer is written in place and wraps to its start when full. Giving it fresh storage per
    // batch would make the driver allocate and clear a new block every time.
    if (offset + count > capacity) offset = 0;
    // The offset counts vertices, not bytes. With capacity 100 and offset 90, a batch of 20 starts
    // over at 0 and leaves the offset at 20. A batch is not split, so count must not exceed
    // capacity.
    gl.BufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset * stride),
                     static_cast<GLsizeiptr>(count * stride), vertices);
    gl.DrawArrays(GL_TRIANGLES, offset, static_cast<GLsizei>(count));
    offset += count;
}

}  // namespace kit::render
