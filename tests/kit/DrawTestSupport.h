// Helpers of the drawing tests: pictures written in code and a temporary data root.
#pragma once
#include <unistd.h>

#include <cstdio>
// jpeglib needs FILE and size_t declared first.
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "TestFiles.h"

namespace drawtest {

// rgba must hold w * h * 4 bytes, rows from the top; libpng gets only the pointer and can't check
// the length. A row stride of 0 means rows packed without gaps. Returns false if the file can't be
// written.
inline bool WritePng(const std::string& path, int w, int h, const std::vector<unsigned char>& rgba) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}

// Writes a uniform grey picture. False means only that the file could not be opened: libjpeg's
// standard error handler ends the process on an encoding error.
inline bool WriteJpeg(const std::string& path, int w, int h) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    // Must be set before jpeg_create_compress, which may already report errors through it.
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, f);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set first.
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    // One row serves for every line, as the picture is uniform; jpeg_write_scanlines moves
    // next_scanline on, which ends the loop.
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

// Hostile pictures: a 700-byte PNG and a small JPEG whose headers claim 30000 x 30000 pixels (3.6 GB
// decoded). A loader must refuse them from the header, before it allocates pixels.
inline void WriteHugeClaimingPictures(const std::string& pngPath, const std::string& jpegPath) {
    // Appends v with its high byte first, as PNG stores numbers: 30000 becomes 00 00 75 30.
    auto be32 = [](std::vector<unsigned char>& b, uint32_t v) {
        for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<unsigned char>(v >> s));
    };
    // The length counts the data alone, while the checksum covers type and data, hence the joined
    // copy. Correct checksums leave the claimed size as the reason to refuse the header.
    auto chunk = [&](std::vector<unsigned char>& b, const char* type,
                     const std::vector<unsigned char>& data) {
        be32(b, static_cast<uint32_t>(data.size()));
        std::vector<unsigned char> typed(type, type + 4);
        typed.insert(typed.end(), data.begin(), data.end());
        b.insert(b.end(), typed.begin(), typed.end());
        be32(b, static_cast<uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
    };
    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<unsigned char> ihdr;
    be32(ihdr, 30000);
    be32(ihdr, 30000);
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA
    chunk(png, "IHDR", ihdr);
    // Fills the file up to 700 bytes: signature and IHDR take 8 + 25 = 33, the framing of IDAT and
    // IEND 12 each, which leaves 643 bytes of filler.
    chunk(png, "IDAT", std::vector<unsigned char>(700 - png.size() - 24, 0x5A));
    chunk(png, "IEND", {});
    std::ofstream(pngPath, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Starts from a valid 16 x 16 file, so that only the size fields are false after the patch.
    ASSERT_TRUE(WriteJpeg(jpegPath, 16, 16));
    std::ifstream in(jpegPath, std::ios::binary);
    std::vector<unsigned char> jpg((std::istreambuf_iterator<char>(in)), {});
    // The patch writes up to i + 8, which this bound keeps inside the data.
    for (size_t i = 0; i + 9 < jpg.size(); i++) {
        if (jpg[i] == 0xFF && (jpg[i + 1] == 0xC0 || jpg[i + 1] == 0xC2)) {  // the frame header
            // After the marker come two length bytes and one of precision, then height and width,
            // two bytes each, high byte first: 30000 is 117 * 256 + 48.
            jpg[i + 5] = jpg[i + 7] = 30000 >> 8;
            jpg[i + 6] = jpg[i + 8] = 30000 & 0xFF;
            break;
        }
    }
    std::ofstream(jpegPath, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(jpg.data()), static_cast<std::streamsize>(jpg.size()));
}

// A solid picture of w x h pixels.
inline std::vector<unsigned char> Solid(int w, int h, unsigned char r, unsigned char g, unsigned char b,
                                        unsigned char a = 255) {
    // The cast comes first so that the product is computed in size_t, not int.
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
        root_ = testfiles::freshFolder("draw");
        // The old folder and data root are saved before either is replaced, for the destructor to
        // put back.
        old_ = std::filesystem::current_path();
        oldRoot_ = kit::DataRoot();
        std::filesystem::current_path(root_);
        kit::SetDataRoot(root_);
    }
    ~TempDataRoot() {
        // The error_code overloads keep the destructor from throwing. The working folder is left
        // before it is removed.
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
