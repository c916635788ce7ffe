// Lit 3D triangles on the GL backend: lighting per vertex on the CPU, one streaming vertex buffer,
// batches broken by texture, blend class, depth flags, camera or fog.
#pragma once
#include <cstdint>

#include "kit/draw3d.h"

namespace kit::d3 {

// What one call draws: triangles of `vertices`, by 16- or 32-bit indices or, with neither, in order
// (three vertices a triangle). `world` (may be null) moves positions first, and `normals` (null:
// `world`) turns the normals.
struct TriangleSource {
    const LitVertex3D* vertices = nullptr;
    int vertexCount = 0;
    const std::uint16_t* indices16 = nullptr;
    const std::uint32_t* indices32 = nullptr;
    int triangleCount = 0;
    const Mat4f* world = nullptr;
    const Mat4f* normals = nullptr;
};

struct Lighting {
    SurfaceMaterial material;
    bool vertexDiffuse, vertexSpecular;
};

// Queues the triangles with `image` (negative: untextured) under the current camera, fog, depth
// and 2D draw state. Indices are trusted (callers check them). Returns 0, or -1 when the image is
// 0 or dead.
int SubmitTriangles(const TriangleSource& source, const Lighting& lighting, int image, int trans);

// Records a 3D call of the null backend (when recording is on).
void Record3D(const char* op, int handle, int vertexCount, int triangleCount, int trans, float x, float y,
              const LitVertex3D* vertices = nullptr);

}  // namespace kit::d3
