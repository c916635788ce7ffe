// Untextured shapes: rectangles, segments, smooth segments and discs, drawn with the atlas's
// white texel so they share batches with text.
#include <algorithm>
#include <cmath>

#include "kit/kit.h"
#include "render/Renderer.h"

using namespace kit::render;

namespace {

// The colour is packed as 0xRRGGBB and each cast keeps the low 8 bits, so 0xFF8040 splits into
// 255, 128, 64 and bits above the 24th are dropped. The alpha comes from the draw state through
// ModulatedColor.
Color ShapeColor(unsigned int color) {
    return ModulatedColor(static_cast<std::uint8_t>(color >> 16), static_cast<std::uint8_t>(color >> 8),
                          static_cast<std::uint8_t>(color));
}

// Right and bottom edges are exclusive: x1 = 2, x2 = 5 covers pixels 2, 3 and 4. Corners must
// arrive sorted, since a reversed or empty rectangle draws nothing.
void Rect(float x1, float y1, float x2, float y2, Color c) {
    if (x2 <= x1 || y2 <= y1) return;
    float u, v;
    GLuint white = WhiteTexture(u, v);
    float xy[8] = {x1, y1, x2, y1, x2, y2, x1, y2};
    // All corners share one u, v, so the whole quad samples the single white texel and none of its
    // atlas neighbours.
    PushQuad(white, xy, u, v, u, v, c, true);
}

// A band from (x1, y1) to (x2, y2) of the given width, fading to nothing over `fringe` pixels
// on both sides (fringe 0: hard edges).
void Band(float x1, float y1, float x2, float y2, float width, float fringe, Color c) {
    float dx = x2 - x1, dy = y2 - y1;
    float len = std::sqrt(dx * dx + dy * dy);
    // A zero length would divide by zero in the normal below.
    if (len <= 0.0f) return;
    // Unit normal of the segment: offsets along it widen the band evenly at any angle.
    float nx = -dy / len, ny = dx / len;
    float u, v;
    GLuint white = WhiteTexture(u, v);
    float half = width * 0.5f;
    auto vert = [&](float px, float py, float offset, std::uint8_t a) {
        return Vertex{px + nx * offset, py + ny * offset, u, v, c.r, c.g, c.b, a, 0.0f};
    };
    Vertex quad[6] = {vert(x1, y1, -half, c.a), vert(x2, y2, -half, c.a), vert(x2, y2, half, c.a),
                      vert(x1, y1, -half, c.a), vert(x2, y2, half, c.a),  vert(x1, y1, half, c.a)};
    PushTriangles(white, quad, 6);
    if (fringe <= 0.0f) return;
    for (float side : {-1.0f, 1.0f}) {
        // The fringe starts on the core's edge at full alpha and interpolates to 0 outside. With
        // width 2 and fringe 1 it runs from 1 to 2 pixels off the centre line.
        float in = side * half, out = side * (half + fringe);
        Vertex f[6] = {vert(x1, y1, in, c.a), vert(x2, y2, in, c.a), vert(x2, y2, out, 0),
                       vert(x1, y1, in, c.a), vert(x2, y2, out, 0),  vert(x1, y1, out, 0)};
        PushTriangles(white, f, 6);
    }
}

}  // namespace

int DrawRectShape(int x1, int y1, int x2, int y2, unsigned int color, int fill) {
    // Recorded before the corners are swapped, so the recording holds them as the caller gave
    // them.
    Record("DrawRectShape", 0, static_cast<float>(x1), static_cast<float>(y1), nullptr, color);
    RecordSecondPoint(static_cast<float>(x2), static_cast<float>(y2), fill);
    if (!MakesGeometry()) return 0;
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    Color c = ShapeColor(color);
    float fx1 = static_cast<float>(x1), fy1 = static_cast<float>(y1), fx2 = static_cast<float>(x2),
          fy2 = static_cast<float>(y2);
    if (fill) {
        Rect(fx1, fy1, fx2, fy2, c);
    } else if (x2 - x1 <= 2 || y2 - y1 <= 2) {
        // At most 2 pixels across leaves no interior, so the outline equals the filled shape.
        // Separate strips would overlap at width 1 and blend twice.
        Rect(fx1, fy1, fx2, fy2, c);
    } else {
        // One-pixel outline inside the rectangle, corners drawn once.
        Rect(fx1, fy1, fx2, fy1 + 1, c);
        Rect(fx1, fy2 - 1, fx2, fy2, c);
        // The sides skip the top and bottom rows: from (0, 0) to (4, 4) those are rows 0 and 3,
        // and the sides cover rows 1 and 2.
        Rect(fx1, fy1 + 1, fx1 + 1, fy2 - 1, c);
        Rect(fx2 - 1, fy1 + 1, fx2, fy2 - 1, c);
    }
    return 0;
}

int DrawSegment(int x1, int y1, int x2, int y2, unsigned int color, int thickness) {
    Record("DrawSegment", 0, static_cast<float>(x1), static_cast<float>(y1), nullptr, color);
    RecordSecondPoint(static_cast<float>(x2), static_cast<float>(y2));
    if (!MakesGeometry()) return 0;
    Color c = ShapeColor(color);
    float t = static_cast<float>(std::max(1, thickness));
    if (x1 == x2 && y1 == y2) return 0;
    // Through pixel centres, so a one-pixel horizontal or vertical line covers whole pixels.
    Band(x1 + 0.5f, y1 + 0.5f, x2 + 0.5f, y2 + 0.5f, t, 0.0f, c);
    return 0;
}

int DrawSmoothSegment(float x1, float y1, float x2, float y2, unsigned int color, float thickness) {
    Record("DrawSmoothSegment", 0, x1, y1);
    if (!MakesGeometry()) return 0;
    Color c = ShapeColor(color);
    // Thickness 3 gives a core of 2 plus the fringes, with half alpha 1.5 pixels from the centre
    // line. At 1 or below the core vanishes and only the two fringes remain, meeting at full
    // alpha.
    float t = std::max(thickness, 0.0f);
    // The core is one pixel narrower than asked; a one-pixel fringe fades out on each side.
    Band(x1, y1, x2, y2, std::max(t - 1.0f, 0.0f), 1.0f, c);
    return 0;
}

int DrawDisc(int x, int y, int radius, unsigned int color, int fill, int thickness) {
    Record("DrawDisc", 0, static_cast<float>(x), static_cast<float>(y), nullptr, color);
    if (!MakesGeometry() || radius <= 0) return 0;
    Color c = ShapeColor(color);
    float u, v;
    GLuint white = WhiteTexture(u, v);
    // Larger discs get more segments: radius 5 is raised to 16, radius 20 gives 40, and from
    // radius 64 it stays at 128.
    int segments = std::clamp(radius * 2, 16, 128);
    const float turn = 6.2831853f;
    float cx = static_cast<float>(x), cy = static_cast<float>(y), r = static_cast<float>(radius);
    // Radius of the hole, measured inwards from the rim: radius 10 with thickness 3 leaves 7. A
    // thickness of at least the radius gives 0, the same as a filled disc.
    float inner = fill ? 0.0f : std::max(0.0f, r - static_cast<float>(std::max(1, thickness)));
    for (int i = 0; i < segments; i++) {
        // A segment's end angle uses the same formula as the next one's start, so neighbours share
        // their edge without a gap.
        float a0 = turn * i / segments, a1 = turn * (i + 1) / segments;
        float c0 = std::cos(a0), s0 = std::sin(a0), c1 = std::cos(a1), s1 = std::sin(a1);
        auto vert = [&](float px, float py) { return Vertex{px, py, u, v, c.r, c.g, c.b, c.a, 1.0f}; };
        Vertex o0 = vert(cx + c0 * r, cy + s0 * r), o1 = vert(cx + c1 * r, cy + s1 * r);
        Vertex i0 = vert(cx + c0 * inner, cy + s0 * inner), i1 = vert(cx + c1 * inner, cy + s1 * inner);
        Vertex tri[6] = {i0, o0, o1, i0, o1, i1};
        // Without a hole i0 and i1 both lie on the centre, so the second triangle would have no
        // area and only the first is sent.
        PushTriangles(white, tri, inner > 0.0f ? 6 : 3);
    }
    return 0;
}
