// Images: PNG and JPEG loading, tiles, render targets and drawing them.
#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
// jpeglib needs FILE and size_t declared first.
#include <jpeglib.h>
#include <png.h>
#include <cstring>
#include <utility>
#include <vector>

#include "kit/kit.h"
#include "internal/Hooks.h"
#include "render/Renderer.h"

using namespace kit::render;

namespace {

// Set by SetImageCreateOption and read by MakeRenderTargetImage. It is not used up by one image:
// it holds for every later render target until it is set again or ResetDrawState clears it.
bool g_nextTargetKeepsAlpha = false;

// A size of -1 by -1 means the header declared a picture over the limits, which lets LoadPicture
// tell that case from a broken file.
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // empty when only the size was read
};

// A file that cannot be opened and an empty file both give an empty vector. The format checks
// refuse it, because they test the length first.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return bytes;
    std::uint8_t buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
    std::fclose(f);
    return bytes;
}

// The largest picture the kit takes, on every backend alike: 8192 pixels a side (a texture size every
// OpenGL 3.3 driver we run on holds) and 16M pixels in all (64 MiB decoded). A header declaring more is
// refused before any pixel memory is allocated, whatever the file's own size.
constexpr int kMaxPictureSide = 8192;
// 4096 x 4096 and 8192 x 2048 both give exactly 16777216 pixels and pass; 8192 x 8192 passes the
// side limit but fails this one.
constexpr long long kMaxPicturePixels = 16LL * 1024 * 1024;

// The parameters are long long so that the decoders' unsigned 32-bit sizes arrive without turning
// negative. The sides are checked before the product, which therefore cannot overflow.
bool SizeAllowed(long long width, long long height) {
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
           width * height <= kMaxPicturePixels;
}

// png_sig_cmp returns 0 on a match. The length test comes first so that it never reads past a
// short buffer.
bool IsPng(const std::vector<std::uint8_t>& b) { return b.size() >= 8 && png_sig_cmp(b.data(), 0, 8) == 0; }
bool IsJpeg(const std::vector<std::uint8_t>& b) {
    return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
}

// Works in two steps: the header gives the size, and pixels are decoded only once that size is
// allowed. If the second step fails, the size in out stays positive, so the caller reports an
// unreadable picture and not one that is too large.
bool DecodePng(const std::vector<std::uint8_t>& bytes, bool sizeOnly, Pixels& out) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
    if (!SizeAllowed(image.width, image.height)) {
        out.width = out.height = -1;
        // A successful begin holds memory inside libpng, so each path that leaves without
        // finishing the read must free it.
        png_image_free(&image);
        return false;
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    if (sizeOnly) {
        png_image_free(&image);
        return out.width > 0 && out.height > 0;
    }
    // Makes libpng convert palette, grey and 16-bit pictures to 8-bit RGBA, with alpha 255 where
    // the file has none. It must be set before PNG_IMAGE_SIZE, which computes the byte count from
    // the format.
    image.format = PNG_FORMAT_RGBA;
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    return true;
}

// mgr must stay the first member: libjpeg hands back a pointer to it, and JpegFail casts that
// pointer to the whole struct to reach jump.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

// The library's own error_exit ends the process, and a replacement must not return to the decoder.
// Jumping back to DecodeJpeg turns the error into a plain false.
void JpegFail(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }
void JpegQuiet(j_common_ptr, int) {}

bool DecodeJpeg(const std::vector<std::uint8_t>& bytes, bool sizeOnly, Pixels& out) {
    jpeg_decompress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.mgr);
    error.mgr.error_exit = JpegFail;
    error.mgr.emit_message = JpegQuiet;
    // Declared ahead of setjmp so that a jump out of the decoder does not skip past its
    // construction or destruction.
    std::vector<std::uint8_t> row;
    // The direct call returns 0 and decoding goes on; an error inside libjpeg comes back here with
    // 1.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (!SizeAllowed(info.image_width, info.image_height)) {
        out.width = out.height = -1;
        jpeg_destroy_decompress(&info);
        return false;
    }
    out.width = static_cast<int>(info.image_width);
    out.height = static_cast<int>(info.image_height);
    if (!sizeOnly) {
        // Must come after jpeg_read_header, which picks a default, and before decompression
        // starts. Grey pictures are expanded to three components, as the copy loop below expects.
        info.out_color_space = JCS_RGB;
        jpeg_start_decompress(&info);
        // Filling with 255 supplies the alpha: the loop below writes only the first three bytes of
        // each pixel.
        out.rgba.assign(static_cast<size_t>(out.width) * out.height * 4, 255);
        row.resize(static_cast<size_t>(info.output_width) * info.output_components);
        while (info.output_scanline < info.output_height) {
            // Taken before the read, because jpeg_read_scanlines advances output_scanline.
            int y = static_cast<int>(info.output_scanline);
            JSAMPROW rows[1] = {row.data()};
            jpeg_read_scanlines(&info, rows, 1);
            std::uint8_t* dst = &out.rgba[static_cast<size_t>(y) * out.width * 4];
            for (int x = 0; x < out.width; x++) std::memcpy(dst + x * 4, &row[static_cast<size_t>(x) * 3], 3);
        }
        jpeg_finish_decompress(&info);
    }
    jpeg_destroy_decompress(&info);
    return out.width > 0 && out.height > 0;
}

// Reads a picture from the data root; with sizeOnly only its size. False (with one debug line naming the
// path) when it is missing or broken.
bool LoadPicture(const char* path, Pixels& out, bool sizeOnly) {
    if (path == nullptr) return false;
    std::vector<std::uint8_t> bytes = ReadWholeFile(kit::DataPath(path));
    bool ok = false;
    // The format is chosen by the file's first bytes, so its extension plays no part.
    if (IsPng(bytes))
        ok = DecodePng(bytes, sizeOnly, out);
    else if (IsJpeg(bytes))
        ok = DecodeJpeg(bytes, sizeOnly, out);
    if (!ok && out.width < 0) {
        PrintDebugText("画像が大きすぎます(縦横%d以内、%lld画素以内): %s", kMaxPictureSide, kMaxPicturePixels,
                       path);
    } else if (!ok) {
        PrintDebugText("画像を読み込めません: %s", path);
    }
    return ok;
}

// On the null backend only the size is read: nothing is drawn.
bool LoadPicture(const char* path, Pixels& out) { return LoadPicture(path, out, !UsingGl()); }

}  // namespace

// Decodes the pixels even on the null backend, unlike the two-argument LoadPicture. On failure the
// outputs keep their old values.
bool kit::LoadPictureRgba(const char* path, int& width, int& height, std::vector<std::uint8_t>& rgba) {
    Pixels p;
    if (!LoadPicture(path, p, false)) return false;
    width = p.width;
    height = p.height;
    rgba = std::move(p.rgba);
    return true;
}

// Prints nothing on failure, yet still writes the size: -1 by -1 for a picture over the limits, 0
// by 0 for data that is neither PNG nor JPEG.
bool kit::DecodePicture(const std::vector<std::uint8_t>& bytes, bool sizeOnly, int& width, int& height) {
    Pixels p;
    bool ok = IsPng(bytes) ? DecodePng(bytes, sizeOnly, p) : IsJpeg(bytes) && DecodeJpeg(bytes, sizeOnly, p);
    width = p.width;
    height = p.height;
    return ok;
}

namespace {

Image MakeImage(const Pixels& p) {
    Image image;
    image.width = p.width;
    image.height = p.height;
    if (UsingGl()) {
        image.texture = CreateTexture(p.width, p.height, p.rgba.data(), false);
        bool opaque = !p.rgba.empty();
        // Looks at each pixel's alpha byte and stops at the first one below 255.
        for (size_t i = 3; opaque && i < p.rgba.size(); i += 4) opaque = p.rgba[i] == 255;
        image.texture->opaque = opaque;
    }
    return image;
}

// Corners (top-left, top-right, bottom-right, bottom-left) of an image drawn with its current state.
void DrawCorners(const char* op, int handle, const float xy[8], int transparent, bool mirror, float recordX,
                 float recordY) {
    Image* image = FindImage(handle);
    if (image == nullptr) return;
    // Recorded before the alpha is looked at, so a draw that leaves no mark still appears in the
    // records.
    Record(op, handle, recordX, recordY);
    Color c = ModulatedColor(255, 255, 255);
    if (!image->texture) {
        // The null backend: no pixels, the same figure.
        if (!LeavesTargetAlone(c.a)) CountFill(xy, 4);
        return;
    }
    float u0 = image->u0, u1 = image->u1;
    // Swaps local copies only, so the stored image is not mirrored for later draws.
    if (mirror) std::swap(u0, u1);
    PushQuad(image->texture->id, xy, u0, image->v0, u1, image->v1, c, transparent == 0 || !image->hasAlpha);
}

// The position is the top-left corner: a 32 x 16 image at (10, 20) covers (10, 20) to (42, 36).
void DrawAt(const char* op, float x, float y, int handle, int transparent) {
    Image* image = FindImage(handle);
    if (image == nullptr) return;
    float w = static_cast<float>(image->width), h = static_cast<float>(image->height);
    float xy[8] = {x, y, x + w, y, x + w, y + h, x, y + h};
    DrawCorners(op, handle, xy, transparent, false, x, y);
}

// cx and cy are the image's centre and the angle is in radians. At a quarter turn the top-left
// corner (-hw, -hh) moves to (hh, -hw), which is the top right.
void DrawRotated(const char* op, float cx, float cy, double scale, double angle, int handle, int transparent,
                 int mirror) {
    Image* image = FindImage(handle);
    if (image == nullptr) return;
    float hw = static_cast<float>(image->width * scale * 0.5),
          hh = static_cast<float>(image->height * scale * 0.5);
    float c = static_cast<float>(std::cos(angle)), sn = static_cast<float>(std::sin(angle));
    // With y growing downwards this turns clockwise on screen.
    const float local[8] = {-hw, -hh, hw, -hh, hw, hh, -hw, hh};
    float xy[8];
    for (int i = 0; i < 4; i++) {
        float lx = local[i * 2], ly = local[i * 2 + 1];
        xy[i * 2] = cx + lx * c - ly * sn;
        xy[i * 2 + 1] = cy + lx * sn + ly * c;
    }
    DrawCorners(op, handle, xy, transparent, mirror != 0, cx, cy);
    // Changes the newest record, so it has to follow the DrawCorners call that adds it.
    RecordScale(static_cast<float>(scale));
}

}  // namespace

int LoadImageToHandle(const char* path, int) {
    Pixels p;
    if (!LoadPicture(path, p)) return -1;
    Image image = MakeImage(p);
    image.source = path;
    return AddImage(std::move(image));
}

int LoadImageTiles(const char* path, int count, int across, int down, int tileWidth, int tileHeight,
                   int* outHandles, int) {
    if (outHandles == nullptr) return -1;
    // Filled before the checks, so after any later failure the caller holds only dead handles.
    for (int i = 0; i < count; i++) outHandles[i] = -1;
    if (count <= 0 || across <= 0 || down <= 0 || tileWidth <= 0 || tileHeight <= 0 ||
        count > across * down) {
        PrintDebugText("画像の分割指定が不正です: %s", path ? path : "");
        return -1;
    }
    Pixels p;
    if (!LoadPicture(path, p)) return -1;
    if (across * tileWidth > p.width || down * tileHeight > p.height) {
        PrintDebugText("画像が分割指定より小さいです: %s", path);
        return -1;
    }
    // Uploaded once and shared by all tiles. The sheet gets no handle of its own; the texture
    // lives until the last tile holding it is released.
    Image sheet = MakeImage(p);
    for (int i = 0; i < count; i++) {
        Image tile;
        tile.width = tileWidth;
        tile.height = tileHeight;
        tile.texture = sheet.texture;
        // Tiles run left to right, then down. With 4 across and 32 x 32 tiles, tile 5 starts at
        // (32, 32); on a sheet 128 wide its u range is 0.25 to 0.5.
        int x = (i % across) * tileWidth, y = (i / across) * tileHeight;
        tile.u0 = static_cast<float>(x) / p.width;
        tile.v0 = static_cast<float>(y) / p.height;
        tile.u1 = static_cast<float>(x + tileWidth) / p.width;
        tile.v1 = static_cast<float>(y + tileHeight) / p.height;
        tile.source = path;
        outHandles[i] = AddImage(tile);
    }
    return 0;
}

int QueryImageSize(int image, int* width, int* height) {
    Image* found = FindImage(image);
    if (found == nullptr) {
        if (width) *width = 0;
        if (height) *height = 0;
        return -1;
    }
    if (width) *width = found->width;
    if (height) *height = found->height;
    return 0;
}

// Frees this handle only: tiles cut from the same sheet keep the texture alive. The number is not
// given out again.
int FreeImageHandle(int image, int) {
    if (FindImage(image) == nullptr) return -1;
    ReleaseImage(image);
    return 0;
}

int SetImageCreateOption(int renderTarget) {
    g_nextTargetKeepsAlpha = renderTarget != 0;
    return 0;
}

int MakeRenderTargetImage(int width, int height, int) {
    if (width <= 0 || height <= 0) return -1;
    Image image;
    image.width = width;
    image.height = height;
    image.renderTarget = true;
    image.hasAlpha = g_nextTargetKeepsAlpha;
    if (UsingGl()) {
        // The texture needs defined contents from the start: transparent black when alpha is kept,
        // otherwise opaque black.
        std::vector<std::uint8_t> clear(static_cast<size_t>(width) * height * 4, 0);
        if (!image.hasAlpha)
            for (size_t i = 3; i < clear.size(); i += 4) clear[i] = 255;
        image.texture = CreateTexture(width, height, clear.data(), true);
    }
    return AddImage(image);
}

// Works on render targets only. Without kept alpha the fill is always opaque, whatever a says.
int FillImageColor(int image, int r, int g, int b, int a) {
    Image* found = FindImage(image);
    if (found == nullptr || !found->renderTarget) return -1;
    Record("FillImageColor", image, 0, 0);
    if (found->texture)
        FillTarget(*found->texture, r / 255.0f, g / 255.0f, b / 255.0f, found->hasAlpha ? a / 255.0f : 1.0f);
    return 0;
}

int DrawImageAt(int x, int y, int image, int transparent) {
    DrawAt("DrawImageAt", static_cast<float>(x), static_cast<float>(y), image, transparent);
    return 0;
}

int DrawImageAtFloat(float x, float y, int image, int transparent) {
    DrawAt("DrawImageAtFloat", x, y, image, transparent);
    return 0;
}

int DrawImageRotated(int cx, int cy, double scale, double angle, int image, int transparent, int mirror) {
    DrawRotated("DrawImageRotated", static_cast<float>(cx), static_cast<float>(cy), scale, angle, image,
                transparent, mirror);
    return 0;
}

int DrawImageRotatedFloat(float cx, float cy, double scale, double angle, int image, int transparent,
                          int mirror) {
    DrawRotated("DrawImageRotatedFloat", cx, cy, scale, angle, image, transparent, mirror);
    return 0;
}

// Corners go clockwise from the top left. The quad is drawn as two triangles split from the first
// corner to the third, so a shape that is not a parallelogram shows a bend in the picture there.
int DrawImageQuad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int image,
                  int transparent) {
    float xy[8] = {static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                   static_cast<float>(y2), static_cast<float>(x3), static_cast<float>(y3),
                   static_cast<float>(x4), static_cast<float>(y4)};
    DrawCorners("DrawImageQuad", image, xy, transparent, false, xy[0], xy[1]);
    return 0;
}

int DrawImageQuadFloat(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                       int image, int transparent) {
    float xy[8] = {x1, y1, x2, y2, x3, y3, x4, y4};
    DrawCorners("DrawImageQuadFloat", image, xy, transparent, false, x1, y1);
    return 0;
}

int DrawImageFile(int x, int y, const char* path, int transparent) {
    int handle = LoadImageToHandle(path, 0);
    if (handle <= 0) return -1;
    DrawAt("DrawImageFile", static_cast<float>(x), static_cast<float>(y), handle, transparent);
    // Can follow the draw at once, because ReleaseImage flushes the queued vertices that use this
    // texture before dropping it.
    FreeImageHandle(handle, 0);
    return 0;
}

// Shows the part of the image between two percentages, measured clockwise from the top around its
// centre. It does not wrap: a start at or past the end draws nothing. The records keep the
// percentages as given, before clamping.
int DrawRingGauge(int cx, int cy, double endPercent, int image, double startPercent) {
    Image* found = FindImage(image);
    if (found == nullptr) return 0;
    Record("DrawRingGauge", image, static_cast<float>(cx), static_cast<float>(cy));
    RecordPercents(endPercent, startPercent);
    double start = std::clamp(startPercent, 0.0, 100.0), end = std::clamp(endPercent, 0.0, 100.0);
    if (end <= start) return 0;
    const double turn = 6.283185307179586;
    double hw = found->width * 0.5, hh = found->height * 0.5;
    // The sector is cut from the image's rectangle: between breaks the boundary is one straight edge.
    double corner = std::atan2(hw, hh);
    double breaks[6];
    int n = 0;
    double t0 = start / 100.0 * turn, t1 = end / 100.0 * turn;
    breaks[n++] = t0;
    // The corners are listed in rising order, so the breaks stay sorted. Strict comparisons leave
    // out a corner that equals an end, which would add an empty triangle. On a square, 0 to 50
    // percent gives 0, 1/8, 3/8 and 1/2 turn: three triangles.
    for (double c : {corner, turn / 2 - corner, turn / 2 + corner, turn - corner})
        if (c > t0 && c < t1) breaks[n++] = c;
    breaks[n++] = t1;
    auto point = [&](double t, float& px, float& py) {
        double dx = std::sin(t), dy = -std::cos(t);
        double k = std::min(std::abs(dx) > 1e-12 ? hw / std::abs(dx) : 1e30,
                            std::abs(dy) > 1e-12 ? hh / std::abs(dy) : 1e30);
        px = static_cast<float>(dx * k);
        py = static_cast<float>(dy * k);
    };
    Color c = ModulatedColor(255, 255, 255);
    float du = found->u1 - found->u0, dv = found->v1 - found->v0;
    auto vertex = [&](float lx, float ly) {
        // Maps -hw to u0 and +hw to u1, so a tile samples only its own part of the sheet.
        float u = found->u0 + du * static_cast<float>((lx + hw) / found->width);
        float v = found->v0 + dv * static_cast<float>((ly + hh) / found->height);
        return Vertex{cx + lx, cy + ly, u, v, c.r, c.g, c.b, c.a, found->hasAlpha ? 0.0f : 1.0f};
    };
    // Six breaks at most make five triangles.
    Vertex tri[3 * 5];
    int count = 0;
    for (int i = 0; i + 1 < n; i++) {
        float ax, ay, bx, by;
        point(breaks[i], ax, ay);
        point(breaks[i + 1], bx, by);
        tri[count++] = vertex(0, 0);
        tri[count++] = vertex(ax, ay);
        tri[count++] = vertex(bx, by);
    }
    // On the null backend the id is 0 and nothing is queued, but PushTriangles still counts the
    // fill.
    PushTriangles(found->texture ? found->texture->id : 0, tri, count);
    return 0;
}

// The pointer leads into the image list, so copy the text before adding another image, which may
// move it. A dead handle gives an empty string.
const char* kit::ImageSource(int image) {
    Image* found = FindImage(image);
    return found != nullptr ? found->source.c_str() : "";
}
