/*
 * Turns cp932 bytes into Unicode code points, one character per call. ASCII and half-width
 * katakana are computed directly, while two-byte characters go through a table that iconv fills on
 * demand. That table and its converter are shared by all calls without a lock, so calls must not
 * overlap between threads.
 */
#include "render/Cp932.h"

#include <iconv.h>

#include <vector>

namespace kit::render {
namespace {

constexpr std::uint32_t kUnknown = 0xFFFFFFFFu;

// Two-byte characters, converted through iconv on first use and kept.
std::uint32_t LookUpDouble(std::uint8_t lead, std::uint8_t trail) {
    static std::vector<std::uint32_t> table(65536, kUnknown);
    static iconv_t cd = iconv_open("UTF-32LE", "CP932");
    std::uint32_t& slot = table[(lead << 8) | trail];
    if (slot != kUnknown) return slot;
    // Stored before converting, so a pair that fails stays 0 and is not tried again.
    slot = 0;
    if (cd == reinterpret_cast<iconv_t>(-1)) return slot;
    char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
    unsigned char out[8] = {};
    char* inp = in;
    char* outp = reinterpret_cast<char*>(out);
    size_t inLeft = 2, outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    // Exactly one UTF-32 unit must come out: 82 A0 gives the bytes 42 30 00 00, joined to 0x3042.
    if (iconv(cd, &inp, &inLeft, &outp, &outLeft) != static_cast<size_t>(-1) && inLeft == 0 && outLeft == 4)
        slot = static_cast<std::uint32_t>(out[0]) | (out[1] << 8) | (out[2] << 16) |
               (static_cast<std::uint32_t>(out[3]) << 24);
    return slot;
}

}  // namespace

int DecodeCp932(const char* text, int length, std::uint32_t& codePoint) {
    codePoint = 0;
    if (length <= 0) return 0;
    std::uint8_t b = static_cast<std::uint8_t>(text[0]);
    if (b < 0x80) {
        codePoint = b;
        return 1;
    }
    if (b >= 0xA1 && b <= 0xDF) {  // half-width katakana
        codePoint = 0xFF61u + (b - 0xA1u);
        return 1;
    }
    bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    // 0x80, 0xA0 and 0xFD to 0xFF start no character: one byte is used and codePoint stays 0.
    if (!lead) return 1;
    if (length < 2) return 1;  // a lead byte cut off by the length: skipped
    std::uint8_t t = static_cast<std::uint8_t>(text[1]);
    if (t < 0x40 || t == 0x7F || t > 0xFC) return 1;  // not a trail byte: skip the lead alone
    codePoint = LookUpDouble(b, t);
    return 2;
}

}  // namespace kit::render
