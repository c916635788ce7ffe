// Fonts and text: FreeType glyphs cached in the renderer's atlas, drawn through the same batches
// as images and shapes. Texts are cp932.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "kit/kit.h"
#include "render/Cp932.h"
#include "render/Renderer.h"

using namespace kit::render;

namespace {

// Bitmap size and placement of one rendered image. It is usable only while the generation kept
// beside it in Glyph equals the atlas's current one.
struct GlyphImage {
    int x = 0, y = 0, w = 0, h = 0;  // place in the atlas
    int left = 0, top = 0;           // offset from the pen position on the baseline
};

// Fill and edge carry separate generations because each is rendered only when a pass first needs
// it; the advance does not depend on the atlas and outlives its resets.
struct Glyph {
    int advance = 0;
    unsigned fillGeneration = 0, edgeGeneration = 0;  // atlas generation the images belong to
    GlyphImage fill, edge;
};

// One created font. Size and edge width are fixed at creation, so the glyph cache can be keyed by
// code point alone.
struct FontFace {
    bool alive = false;
    FT_Face face = nullptr;
    int size = 16;
    bool edged = false;
    int edgeSize = 1;
    int ascender = 0;
    std::unordered_map<std::uint32_t, Glyph> glyphs;
};

FT_Library g_library = nullptr;
FT_Stroker g_stroker = nullptr;
// FreeType reads memory faces in place, so these bytes must neither move nor change while a face
// is open.
std::vector<unsigned char> g_fontFile;  // the font file, shared by every face
bool g_fontFileTried = false;
std::vector<FontFace> g_fonts;  // handle = index + 1, never reused
int g_defaultFont = -1;
std::vector<std::uint8_t> g_scratch;  // RGBA of one glyph on its way to the atlas

// A non-empty environment variable wins over the path built into the program.
const char* FontFilePath() {
    const char* env = std::getenv("TALVESK_FONT");
    if (env != nullptr && *env != '\0') return env;
    return TALVESK_FONT_FILE;
}

// Can be called repeatedly: a failed library start is tried again on the next call, but the file
// is read once, even if that read fails. A missing stroker is not an error here.
bool EnsureLibrary() {
    if (g_library == nullptr && FT_Init_FreeType(&g_library) != 0) {
        g_library = nullptr;
        return false;
    }
    if (g_stroker == nullptr && FT_Stroker_New(g_library, &g_stroker) != 0) g_stroker = nullptr;
    if (!g_fontFileTried) {
        g_fontFileTried = true;
        const char* path = FontFilePath();
        if (FILE* f = std::fopen(path, "rb")) {
            unsigned char buffer[65536];
            size_t n;
            while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
                g_fontFile.insert(g_fontFile.end(), buffer, buffer + n);
            std::fclose(f);
        }
    }
    return !g_fontFile.empty();
}

// Turns a handle into its slot, or null for zero, negative, out-of-range and freed handles. The
// pointer goes stale when MakeFontHandle grows g_fonts, so don't keep it across font creation.
FontFace* FindFont(int handle) {
    if (handle <= 0 || handle > static_cast<int>(g_fonts.size())) return nullptr;
    FontFace& font = g_fonts[handle - 1];
    return font.alive ? &font : nullptr;
}

// Creates the font on first use and again if somebody freed it. After a failed creation the handle
// stays -1 and the next call tries again.
int DefaultFont() {
    if (FindFont(g_defaultFont) == nullptr)
        g_defaultFont = MakeFontHandle(nullptr, 16, -1, FONT_TYPE_ANTIALIASING_EDGE);
    return g_defaultFont;
}

// Caches the advance only, which lets Measure work without touching the atlas. A character that
// fails to load is cached with advance 0. The returned pointer survives later insertions, since
// unordered_map does not move its elements.
Glyph* LoadGlyph(FontFace& font, std::uint32_t cp) {
    auto it = font.glyphs.find(cp);
    if (it != font.glyphs.end()) return &it->second;
    Glyph glyph;
    if (FT_Load_Char(font.face, cp, FT_LOAD_DEFAULT) == 0)
        glyph.advance = static_cast<int>((font.face->glyph->advance.x + 32) >> 6);
    return &font.glyphs.emplace(cp, glyph).first->second;
}

// Renders the glyph's fill or edge into the atlas if it is not there in the current generation.
bool PlaceGlyph(FontFace& font, std::uint32_t cp, Glyph& glyph, bool edge) {
    unsigned& generation = edge ? glyph.edgeGeneration : glyph.fillGeneration;
    if (generation == AtlasGeneration()) return true;
    GlyphImage& out = edge ? glyph.edge : glyph.fill;
    // The face has a single glyph slot that each load overwrites, so the outline is loaded again
    // here even though LoadGlyph has already seen it.
    if (FT_Load_Char(font.face, cp, FT_LOAD_DEFAULT) != 0) return false;
    FT_Glyph g = nullptr;
    if (FT_Get_Glyph(font.face->glyph, &g) != 0) return false;
    if (edge && g_stroker != nullptr) {
        // The radius is in 1/64 pixel, so an edge size of 2 is passed as 128. Without a stroker
        // the edge image is simply the plain glyph shape.
        FT_Stroker_Set(g_stroker, font.edgeSize * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_Stroke(&g, g_stroker, 1);
    }
    // On success this frees the outline and puts the bitmap in g; on failure g is still the old
    // glyph and has to be released.
    if (FT_Glyph_To_Bitmap(&g, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
        FT_Done_Glyph(g);
        return false;
    }
    FT_BitmapGlyph bg = reinterpret_cast<FT_BitmapGlyph>(g);
    const FT_Bitmap& bm = bg->bitmap;
    out.w = static_cast<int>(bm.width);
    out.h = static_cast<int>(bm.rows);
    out.left = bg->left;
    out.top = bg->top;
    // Blank glyphs such as a space take no atlas room, yet are still marked as placed below, so
    // they are not rendered again for every draw.
    if (out.w > 0 && out.h > 0) {
        if (!AtlasAllocate(out.w, out.h, out.x, out.y)) {
            // The atlas is full: empty it and try once more. A second failure means the image does
            // not fit even then, and the generation stays unset so a later draw tries again.
            AtlasReset();
            if (!AtlasAllocate(out.w, out.h, out.x, out.y)) {
                FT_Done_Glyph(g);
                return false;
            }
        }
        g_scratch.resize(static_cast<size_t>(out.w) * out.h * 4);
        for (int y = 0; y < out.h; y++) {
            // Rows are stepped by pitch, not width, because a bitmap row may be padded.
            const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
            for (int x = 0; x < out.w; x++) {
                std::uint8_t* p = &g_scratch[(static_cast<size_t>(y) * out.w + x) * 4];
                // Colour is plain white and coverage goes into alpha, so one cached image serves
                // every text colour.
                p[0] = p[1] = p[2] = 255;
                // Mono bitmaps pack eight pixels to a byte, leftmost in the high bit: x = 10 reads
                // byte 1, shifted right by 5.
                p[3] =
                    bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1) * 255 : row[x];
            }
        }
        AtlasUpload(out.x, out.y, out.w, out.h, g_scratch.data());
    }
    FT_Done_Glyph(g);
    // Read only now, because the reset above may have changed the generation; a value taken
    // earlier could mark the new image as outdated.
    generation = AtlasGeneration();
    return true;
}

// Draws one pass (edges or fills) of a text.
void DrawPass(FontFace& font, int x, int y, const char* text, int length, Color color, bool edge) {
    // Turns atlas pixels into texture coordinates from 0 to 1.
    float scale = 1.0f / AtlasSize();
    // The caller's y is the top of the line while glyph offsets count from the baseline, so the
    // ascender is added once here.
    int penX = x, baseline = y + font.ascender;
    for (int i = 0; i < length && text[i] != '\0';) {
        std::uint32_t cp;
        int used = DecodeCp932(text + i, length - i, cp);
        if (used <= 0) break;
        i += used;
        if (cp == '\n') {
            penX = x;
            baseline += font.size;
            continue;
        }
        if (cp == 0) continue;
        Glyph* glyph = LoadGlyph(font, cp);
        if (PlaceGlyph(font, cp, *glyph, edge)) {
            const GlyphImage& g = edge ? glyph->edge : glyph->fill;
            if (g.w > 0 && g.h > 0) {
                // top counts upwards from the baseline while screen y grows downwards: baseline 30
                // and top 12 put the upper side at 18.
                float x0 = static_cast<float>(penX + g.left), y0 = static_cast<float>(baseline - g.top);
                float x1 = x0 + g.w, y1 = y0 + g.h;
                float xy[8] = {x0, y0, x1, y0, x1, y1, x0, y1};
                PushQuad(AtlasTexture(), xy, g.x * scale, g.y * scale, (g.x + g.w) * scale,
                         (g.y + g.h) * scale, color, false);
            }
        }
        // The pen moves on even when the glyph could not be placed, which keeps drawn text in step
        // with the width from Measure.
        penX += glyph->advance;
    }
}

// Takes 0xRRGGBB and ignores the top byte: 0xFF8040 gives 255, 128, 64.
Color TextColor(unsigned int c) {
    return ModulatedColor(static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                          static_cast<std::uint8_t>(c));
}

void DrawText(const char* op, int x, int y, const char* text, int length, unsigned int color, int handle,
              unsigned int edgeColor, bool edge) {
    FontFace* font = FindFont(handle);
    if (font == nullptr || text == nullptr) return;
    // Recorded before the geometry check, so the call is noted even when no quads are made.
    kit::render::Record(op, handle, static_cast<float>(x), static_cast<float>(y), text, color);
    // While the fill figure is measured, glyphs are rendered and placed on every backend (the null
    // backend uploads nothing), so it counts the same glyph quads everywhere.
    if (!MakesGeometry()) return;
    // All edges go down before any fill; otherwise the edge of one character would cover part of
    // its neighbour's fill.
    if (edge) DrawPass(*font, x, y, text, length, TextColor(edgeColor), true);
    DrawPass(*font, x, y, text, length, TextColor(color), false);
}

// Returns the widest line in pixels, walking the bytes by the same rules as DrawPass. Edges add
// nothing to the width.
int Measure(const char* text, int length, int handle) {
    FontFace* font = FindFont(handle);
    if (font == nullptr || text == nullptr) return 0;
    int width = 0, line = 0;
    for (int i = 0; i < length && text[i] != '\0';) {
        std::uint32_t cp;
        int used = DecodeCp932(text + i, length - i, cp);
        if (used <= 0) break;
        i += used;
        if (cp == '\n') {
            width = std::max(width, line);
            line = 0;
        } else if (cp != 0) {
            line += LoadGlyph(*font, cp)->advance;
        }
    }
    // The last line has no newline to close it, so it is compared here: lines of 16 and 24 pixels
    // give 24.
    return std::max(width, line);
}

constexpr int kFormatBuffer = 4096;

}  // namespace

namespace kit::render {

void TextStartup() {}
void TextShutdown() {}

void DrawDebugLines() {
    const std::vector<std::string>& lines = kit::DebugTextLines();
    if (lines.empty()) return;
    int font = DefaultFont();
    // The 16-pixel step matches the default font's size; the third line lands at y = 34.
    for (size_t i = 0; i < lines.size(); i++)
        DrawText("DebugText", 2, 2 + static_cast<int>(i) * 16, lines[i].c_str(),
                 static_cast<int>(lines[i].size()), 0xFFFFFFFFu, font, 0xFF000000u, true);
}

int DefaultFontHandle() { return DefaultFont(); }

}  // namespace kit::render

// Only size, font type and edge size have an effect. The returned handle is the new slot's index
// plus one.
int MakeFontHandle(const char*, int size, int, int fontType, int, int edgeSize, int, int) {
    // Every face is served by the one Japanese font file the game ships with.
    if (!EnsureLibrary()) {
        PrintDebugText("フォントを読み込めません: %s", FontFilePath());
        return -1;
    }
    FontFace font;
    if (FT_New_Memory_Face(g_library, g_fontFile.data(), static_cast<FT_Long>(g_fontFile.size()), 0,
                           &font.face) != 0) {
        PrintDebugText("フォントを読み込めません: %s", FontFilePath());
        return -1;
    }
    // Zero or negative sizes become 16, others are held to 4..256: 2 gives 4 and 300 gives 256.
    font.size = std::clamp(size > 0 ? size : 16, 4, 256);
    FT_Set_Pixel_Sizes(font.face, 0, static_cast<FT_UInt>(font.size));
    font.edged = fontType == FONT_TYPE_ANTIALIASING_EDGE || fontType == FONT_TYPE_ANTIALIASING_EDGE_8X8;
    font.edgeSize = edgeSize > 0 ? std::min(edgeSize, 4) : 1;
    // Must follow FT_Set_Pixel_Sizes, which fills in these metrics; they are rounded from 1/64
    // pixel like the advances.
    font.ascender = static_cast<int>((font.face->size->metrics.ascender + 32) >> 6);
    font.alive = true;
    g_fonts.push_back(std::move(font));
    return static_cast<int>(g_fonts.size());
}

// The slot stays in g_fonts as a dead entry, so the other handles keep their meaning and freeing
// twice returns -1.
int FreeFontHandle(int handle) {
    FontFace* font = FindFont(handle);
    if (font == nullptr) return -1;
    FT_Done_Face(font->face);
    font->face = nullptr;
    font->glyphs.clear();
    font->alive = false;
    return 0;
}

int SetFontCreateOption(int) { return 0; }

// A font handle of -1, 0 or a freed font draws nothing (as for images).
int DrawTextWithFont(int x, int y, const char* text, unsigned int color, int font, unsigned int edgeColor,
                     int) {
    // DrawText looks the font up again; this lookup supplies the -1 result and the font's edge
    // setting.
    FontFace* f = FindFont(font);
    if (f == nullptr || text == nullptr) return -1;
    DrawText("DrawTextWithFont", x, y, text, static_cast<int>(std::strlen(text)), color, font, edgeColor,
             f->edged);
    return 0;
}

int DrawFormattedTextWithFont(int x, int y, unsigned int color, int font, const char* format, ...) {
    FontFace* f = FindFont(font);
    if (f == nullptr || format == nullptr) return -1;
    char buffer[kFormatBuffer];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n < 0) return -1;
    // vsnprintf returns the length the full text would have had, so a 5000-byte result is cut to
    // the 4095 bytes actually in the buffer. An edged font gets a black edge, from edge colour 0.
    DrawText("DrawFormattedTextWithFont", x, y, buffer, std::min(n, kFormatBuffer - 1), color, font, 0,
             f->edged);
    return 0;
}

// The default font draws an edge only when an edge colour is given.
int DrawTextDefault(int x, int y, const char* text, unsigned int color, unsigned int edgeColor) {
    if (text == nullptr) return -1;
    // Zero means no edge, so a black edge needs a value like 0xFF000000, whose top byte TextColor
    // then drops.
    DrawText("DrawTextDefault", x, y, text, static_cast<int>(std::strlen(text)), color, DefaultFont(),
             edgeColor, edgeColor != 0);
    return 0;
}

int DrawFormattedTextDefault(int x, int y, unsigned int color, const char* format, ...) {
    if (format == nullptr) return -1;
    char buffer[kFormatBuffer];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n < 0) return -1;
    DrawText("DrawFormattedTextDefault", x, y, buffer, std::min(n, kFormatBuffer - 1), color, DefaultFont(),
             0, false);
    return 0;
}

// The length is in bytes, not characters, and a terminating zero ends the text sooner.
int MeasureTextWidth(const char* text, int lengthBytes, int font, int) {
    return Measure(text, lengthBytes, font);
}

int MeasureFormattedTextWidth(int font, const char* format, ...) {
    if (format == nullptr) return 0;
    char buffer[kFormatBuffer];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n < 0) return 0;
    // An invalid font handle is caught in Measure and gives width 0.
    return Measure(buffer, std::min(n, kFormatBuffer - 1), font);
}
