// Helpers of the drawing tests: pictures written in code and a temporary data root.
#pragma once
#include <unistd.h>

#include <cstdio>
// jpeglib needs FILE and size_t declared first.
#include <jpeglib.h>
#include <png.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kit/kit.h"

namespace drawtest {

inline bool WritePng(const std::string& path, int w, int h, const std::vector<unsigned char>& rgba) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}

inline bool WriteJpeg(const std::string& path, int w, int h) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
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
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(w) * 3, 128);
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(f);
    return true;
}

// A solid picture of w x h pixels.
inline std::vector<unsigned char> Solid(int w, int h, unsigned char r, unsigned char g, unsigned char b,
                                        unsigned char a = 255) {
    std::vector<unsigned char> px(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = r;
        px[i + 1] = g;
        px[i + 2] = b;
        px[i + 3] = a;
    }
    return px;
}

// A data root in a fresh temporary folder, also the working folder while it lives.
class TempDataRoot {
  public:
    TempDataRoot() {
        char templ[] = "/tmp/talvesk-draw-XXXXXX";
        root_ = mkdtemp(templ);
        old_ = std::filesystem::current_path();
        oldRoot_ = kit::DataRoot();
        std::filesystem::current_path(root_);
        kit::SetDataRoot(root_);
    }
    ~TempDataRoot() {
        std::error_code ec;
        std::filesystem::current_path(old_, ec);
        kit::SetDataRoot(oldRoot_);
        std::filesystem::remove_all(root_, ec);
    }
    std::string Path(const std::string& name) const { return root_ + "/" + name; }

  private:
    std::string root_;
    std::filesystem::path old_;
    std::string oldRoot_;
};

}  // namespace drawtest
