// JPEG output of a canvas (pictures the game reads as .jpg: comic pages, backgrounds, slide shows).
#include <cstdio>
// jpeglib needs FILE and size_t declared first.
#include <jpeglib.h>

#include <algorithm>
#include <vector>

#include "Canvas.h"

namespace datagen {

bool Canvas::writeJpeg(const std::string& path, int quality) const {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, f);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
    while (info.next_scanline < info.image_height) {
        const int y = static_cast<int>(info.next_scanline);
        for (int x = 0; x < w; ++x) {
            // Premultiplied colour over black: a JPEG has no transparency.
            const float* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            for (int k = 0; k < 3; ++k)
                row[static_cast<size_t>(x) * 3 + k] =
                    static_cast<unsigned char>(std::clamp(p[k], 0.0f, 1.0f) * 255.0f + 0.5f);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(f) == 0;
}

}  // namespace datagen
