/*
 * Draws by asking a signed distance function for the distance at each pixel centre, turning that
 * into coverage and mixing the colour into a premultiplied float buffer. fill, glow, paint and
 * text work in coordinates of the current tile and go through blend, while keepInside and drawOver
 * touch the buffer directly and ignore the tile. Lettering is first rendered by FreeType into an
 * alpha mask, then composited like any other coverage. Premultiplication is undone only when
 * writePng converts to bytes. The shape builders at the end return closures that own copies of
 * their parameters, so they can be combined and kept freely.
 */
#include "Canvas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace datagen {

Canvas::Canvas(int width, int height) : w(width), h(height), clipW(width), clipH(height) {
    // Starts fully transparent, with the whole picture as the tile. The cast comes first so that
    // the size product is computed in size_t, not int.
    rgba.assign(static_cast<size_t>(w) * h * 4, 0.0f);
}

// The rectangle must lie inside the picture, because blend does no bounds check on the pixels it
// is given.
void Canvas::setTile(int x, int y, int tw, int th) {
    clipX = x;
    clipY = y;
    clipW = tw;
    clipH = th;
}

// Takes picture coordinates, so callers add the tile corner first. The colour is not premultiplied
// yet; it is multiplied by a here.
void Canvas::blend(int px, int py, Rgb c, float a, bool additive) {
    if (a <= 0.0f) return;
    a = std::min(a, 1.0f);
    float* p = &rgba[(static_cast<size_t>(py) * w + px) * 4];
    if (additive) {
        // Light adds up: colour and opacity both grow.
        p[0] = std::min(1.0f, p[0] + c.r * a);
        p[1] = std::min(1.0f, p[1] + c.g * a);
        p[2] = std::min(1.0f, p[2] + c.b * a);
        p[3] = std::min(1.0f, p[3] + a * (1.0f - p[3]));
        // Keeps opacity at least as high as the brightest channel, which premultiplied colour
        // needs. White added twice at 0.5 gives colour 1.0 but opacity only 0.75, so opacity is
        // raised to 1.0; otherwise writePng would divide to a value above 1 and clip it.
        p[3] = std::max(p[3], std::max(p[0], std::max(p[1], p[2])));
    } else {
        p[0] = c.r * a + p[0] * (1.0f - a);
        p[1] = c.g * a + p[1] * (1.0f - a);
        p[2] = c.b * a + p[2] * (1.0f - a);
        p[3] = a + p[3] * (1.0f - a);
    }
}

// The shader gets tile coordinates of the pixel centre and returns false to leave that pixel
// untouched.
void Canvas::paint(const std::function<bool(float, float, Rgb&, float&)>& shader) {
    for (int y = 0; y < clipH; ++y)
        for (int x = 0; x < clipW; ++x) {
            Rgb c{0, 0, 0};
            float a = 0.0f;
            if (shader(x + 0.5f, y + 0.5f, c, a)) blend(clipX + x, clipY + y, c, a, false);
        }
}

void Canvas::fill(const Sdf& shape, Rgb color, float alpha) {
    for (int y = 0; y < clipH; ++y)
        for (int x = 0; x < clipW; ++x) {
            float d = shape(x + 0.5f, y + 0.5f);
            // A one pixel wide ramp centred on the outline: d = 0.2 gives coverage 0.3, while 0.5
            // or more outside gives none and 0.5 or more inside gives full coverage.
            float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (cover > 0.0f) blend(clipX + x, clipY + y, color, cover * alpha, false);
        }
}

void Canvas::glow(const Sdf& shape, Rgb color, float radius, float alpha, bool additive) {
    for (int y = 0; y < clipH; ++y)
        for (int x = 0; x < clipW; ++x) {
            float d = shape(x + 0.5f, y + 0.5f);
            float a = d <= 0.0f ? 1.0f : std::exp(-d / radius);
            // Fade to nothing at the tile's edge so cells never show a hard border.
            float ex = std::min(x + 0.5f, clipW - x - 0.5f), ey = std::min(y + 0.5f, clipH - y - 0.5f);
            // The fade band is a fifth of the tile's shorter side, at least 2 pixels. In a 100 x
            // 100 tile it is 20 pixels, so a point 10 pixels from the border gets 0.5, squared to
            // 0.25.
            float edge =
                std::clamp(std::min(ex, ey) / std::max(2.0f, 0.2f * std::min(clipW, clipH)), 0.0f, 1.0f);
            edge *= edge;
            blend(clipX + x, clipY + y, color, a * alpha * edge, additive);
        }
}

// ---- lettering ---------------------------------------------------------------------------------

namespace {
// Must be set before lettering is drawn: renderText opens this file anew on each call.
std::string gFontFile;
std::mutex gFontMutex;

// The high bits of the lead byte give the sequence length, and each following byte adds six bits:
// E3 81 82 becomes 3, then C1, then 3042 (hex). A sequence cut off by the end of the string yields
// the bits read so far.
std::u32string decodeUtf8(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp;
        int n;
        if (c < 0x80) {
            cp = c;
            n = 1;
        } else if ((c >> 5) == 6) {
            cp = c & 0x1F;
            n = 2;
        } else if ((c >> 4) == 14) {
            cp = c & 0x0F;
            n = 3;
        } else {
            cp = c & 0x07;
            n = 4;
        }
        for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

struct Glyphs {
    std::vector<float> alpha;
    int w = 0, h = 0;
};

// Renders the text as an alpha mask; returns the baseline-aligned mask.
Glyphs renderText(const std::u32string& text, int size) {
    // Stays at width 0 if FreeType or the font fails to open, which text() takes as nothing to
    // draw.
    Glyphs g;
    FT_Library lib;
    if (FT_Init_FreeType(&lib)) return g;
    FT_Face face;
    if (FT_New_Face(lib, gFontFile.c_str(), 0, &face)) {
        FT_Done_FreeType(lib);
        return g;
    }
    FT_Set_Pixel_Sizes(face, 0, size);
    // FreeType metrics are in 1/64 pixel, hence the shift. The descender is negative below the
    // baseline, so its sign is flipped to get a height.
    int ascent = face->size->metrics.ascender >> 6;
    int descent = -(face->size->metrics.descender >> 6);
    int width = 0;
    // First pass only measures, so the mask can be allocated once. Characters that fail to load
    // are skipped here and in the drawing pass.
    for (char32_t cp : text) {
        if (FT_Load_Char(face, cp, FT_LOAD_DEFAULT)) continue;
        width += face->glyph->advance.x >> 6;
    }
    // At least 1, so an empty text stays distinct from a font failure.
    g.w = std::max(1, width);
    g.h = ascent + descent;
    g.alpha.assign(static_cast<size_t>(g.w) * g.h, 0.0f);
    int pen = 0;
    for (char32_t cp : text) {
        if (FT_Load_Char(face, cp, FT_LOAD_RENDER)) continue;
        FT_GlyphSlot s = face->glyph;
        for (unsigned r = 0; r < s->bitmap.rows; ++r)
            for (unsigned c = 0; c < s->bitmap.width; ++c) {
                int x = pen + s->bitmap_left + static_cast<int>(c);
                int y = ascent - s->bitmap_top + static_cast<int>(r);
                if (x < 0 || y < 0 || x >= g.w || y >= g.h) continue;
                float v = s->bitmap.buffer[r * s->bitmap.pitch + c] / 255.0f;
                float& d = g.alpha[static_cast<size_t>(y) * g.w + x];
                // Neighbouring glyphs may overlap; taking the maximum keeps one from erasing the
                // other.
                d = std::max(d, v);
            }
        pen += s->advance.x >> 6;
    }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return g;
}
}  // namespace

void setFontFile(const std::string& path) { gFontFile = path; }

void Canvas::text(const std::string& utf8, float cx, float cy, float size, Rgb color, float maxWidth,
                  Rgb edge, float edgeWidth) {
    std::u32string t = decodeUtf8(utf8);
    Glyphs g;
    {
        std::lock_guard<std::mutex> lock(gFontMutex);
        int px = static_cast<int>(size);
        for (;;) {
            g = renderText(t, px);
            if (g.w + 2 * edgeWidth <= maxWidth || px <= 6) break;
            // Scales the size by the overshoot and renders again, as glyph widths don't shrink
            // exactly in proportion. At size 40, a mask 196 wide with edge 2 and maxWidth 100
            // gives 40 * 100 / 201, so 19. The extra 1 makes the size drop on every round, so the
            // loop ends; at 6 the text is accepted even if too wide.
            px = std::max(6, static_cast<int>(px * maxWidth / (g.w + 2 * edgeWidth + 1)));
        }
    }
    if (g.w == 0) return;
    // Whole-pixel placement keeps the mask sharp, since it is copied without resampling.
    int ox = static_cast<int>(std::lround(cx - g.w / 2.0f));
    int oy = static_cast<int>(std::lround(cy - g.h / 2.0f));
    auto sample = [&](int x, int y) -> float {
        if (x < 0 || y < 0 || x >= g.w || y >= g.h) return 0.0f;
        return g.alpha[static_cast<size_t>(y) * g.w + x];
    };
    int e = static_cast<int>(std::ceil(edgeWidth));
    for (int y = -e; y < g.h + e; ++y)
        for (int x = -e; x < g.w + e; ++x) {
            int px = ox + x, py = oy + y;
            if (px < 0 || py < 0 || px >= clipW || py >= clipH) continue;
            float outline = 0.0f;
            // Widens the letters by taking the strongest mask value within a disc of radius
            // edgeWidth. The 0.5 slack rounds the disc: at width 2 the offset (2, 0) counts, but
            // (2, 1) does not.
            if (edgeWidth > 0.0f)
                for (int dy = -e; dy <= e; ++dy)
                    for (int dx = -e; dx <= e; ++dx)
                        if (dx * dx + dy * dy <= edgeWidth * edgeWidth + 0.5f)
                            outline = std::max(outline, sample(x + dx, y + dy));
            // The edge goes down first so that the letter covers its inner part.
            blend(clipX + px, clipY + py, edge, outline, false);
            // Top-to-bottom shading keeps the letters lively.
            float k = 1.0f - 0.25f * (static_cast<float>(y) / g.h);
            blend(clipX + px, clipY + py, scaled(color, k), sample(x, y), false);
        }
}

// Works on the whole picture, so the shape is in picture coordinates even when a tile is set.
void Canvas::keepInside(const Sdf& shape) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float cover = std::clamp(0.5f - shape(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
            float* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            for (int k = 0; k < 4; ++k) p[k] *= cover;  // premultiplied: colour fades with opacity
        }
}

void Canvas::drawOver(const Canvas& src, int x, int y) {
    for (int sy = 0; sy < src.h; ++sy)
        for (int sx = 0; sx < src.w; ++sx) {
            int px = x + sx, py = y + sy;
            if (px < 0 || py < 0 || px >= w || py >= h) continue;
            const float* s = &src.rgba[(static_cast<size_t>(sy) * src.w + sx) * 4];
            float* d = &rgba[(static_cast<size_t>(py) * w + px) * 4];
            // The source is premultiplied already, so its colour is added without multiplying by
            // its opacity.
            for (int k = 0; k < 4; ++k) d[k] = s[k] + d[k] * (1.0f - s[3]);
        }
}

// ---- PNG ---------------------------------------------------------------------------------------

bool Canvas::writePng(const std::string& path) const {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here, where the writer and the file are released.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_compression_level(png, 6);
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<unsigned char> row(static_cast<size_t>(w) * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            float a = p[3];
            unsigned char* o = &row[static_cast<size_t>(x) * 4];
            for (int k = 0; k < 3; ++k) {
                // PNG stores colour without premultiplication. Colour 0.25 at opacity 0.5 becomes
                // 0.5, written as 128; fully transparent pixels become black, avoiding a division
                // by zero.
                float v = a > 0.0f ? p[k] / a : 0.0f;
                o[k] = static_cast<unsigned char>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
            }
            o[3] = static_cast<unsigned char>(std::clamp(a, 0.0f, 1.0f) * 255.0f + 0.5f);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes buffered data, so a write that fails this late is still reported.
    return std::fclose(f) == 0;
}

// ---- shapes ------------------------------------------------------------------------------------

Sdf circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

Sdf ellipse(float cx, float cy, float rx, float ry, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return [=](float x, float y) {
        float dx = x - cx, dy = y - cy;
        // Turns the point into the ellipse's own axes. There k is 1 on the outline, and dividing
        // by the gradient g turns it into pixels: with rx 10 and ry 5, the point (12, 0) has k =
        // 1.2 and g = 0.12, giving 2.
        float u = dx * c + dy * s, v = -dx * s + dy * c;
        float k = std::hypot(u / rx, v / ry);
        // Approximate distance, exact on the axes; good enough for edge smoothing.
        float g = std::hypot(u / (rx * rx), v / (ry * ry));
        // At the centre the gradient vanishes, so the depth is given directly as the smaller
        // radius.
        return g > 0.0f ? k * (k - 1.0f) / g : -std::min(rx, ry);
    };
}

Sdf ringShape(float cx, float cy, float r, float halfWidth) {
    return [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - halfWidth; };
}

Sdf box(float cx, float cy, float hw, float hh, float radius, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return [=](float x, float y) {
        float dx = x - cx, dy = y - cy;
        // Symmetry folds the point into one quadrant, measured against a box shrunk by the corner
        // radius. hw and hh therefore include the rounding, and radius should not exceed either.
        // With hw 10, hh 6 and radius 2, the point (13, 0) gives u = 5, v = -4 and a distance of
        // 3.
        float u = std::fabs(dx * c + dy * s) - (hw - radius), v = std::fabs(-dx * s + dy * c) - (hh - radius);
        float outside = std::hypot(std::max(u, 0.0f), std::max(v, 0.0f));
        return outside + std::min(std::max(u, v), 0.0f) - radius;
    };
}

Sdf capsule(float x1, float y1, float x2, float y2, float r) {
    return [=](float x, float y) {
        float px = x - x1, py = y - y1, bx = x2 - x1, by = y2 - y1;
        float len2 = bx * bx + by * by;
        // Position of the nearest point along the segment, held between its ends. A segment of
        // zero length becomes a circle.
        float t = len2 > 0.0f ? std::clamp((px * bx + py * by) / len2, 0.0f, 1.0f) : 0.0f;
        return std::hypot(px - bx * t, py - by * t) - r;
    };
}

// Takes either winding and concave outlines. Where an outline crosses itself, doubly enclosed
// areas count as outside.
Sdf polygon(std::vector<float> v) {
    return [v = std::move(v)](float x, float y) {
        size_t n = v.size() / 2;
        float d = 1e9f;
        bool inside = false;
        // j starts at the last vertex, so the outline closes by itself.
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            float xi = v[2 * i], yi = v[2 * i + 1], xj = v[2 * j], yj = v[2 * j + 1];
            float ex = xj - xi, ey = yj - yi, wx = x - xi, wy = y - yi;
            float len2 = ex * ex + ey * ey;
            float t = len2 > 0.0f ? std::clamp((wx * ex + wy * ey) / len2, 0.0f, 1.0f) : 0.0f;
            d = std::min(d, std::hypot(wx - ex * t, wy - ey * t));
            // Counts edges crossed by a ray to the right. Comparing with > on both ends counts a
            // shared vertex once and skips horizontal edges, which would divide by zero.
            if (((yi > y) != (yj > y)) && (x < (xj - xi) * (y - yi) / (yj - yi) + xi)) inside = !inside;
        }
        return inside ? -d : d;
    };
}

Sdf starShape(float cx, float cy, int points, float outer, float inner, float angle) {
    std::vector<float> v;
    for (int i = 0; i < points * 2; ++i) {
        // The quarter turn back puts the first tip straight up. Tips and notches alternate: 5
        // points give 10 vertices, 36 degrees apart.
        float a = angle - 1.5707963f + 3.14159265f * i / points;
        float r = (i % 2 == 0) ? outer : inner;
        v.push_back(cx + std::cos(a) * r);
        v.push_back(cy + std::sin(a) * r);
    }
    return polygon(std::move(v));
}

Sdf unite(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

// Negating b swaps its inside and outside, so the maximum keeps what is in a but not in b. Near
// corners made by the cut the distance comes out too small, so a glow reaches slightly further
// there.
Sdf subtract(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

}  // namespace datagen
