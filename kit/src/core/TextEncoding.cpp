// cp932 <-> UTF-8 through glibc iconv. The game keeps its texts as cp932 bytes; the file system,
// SDL and the terminal speak UTF-8. A byte sequence that cannot be converted becomes '?', so a
// damaged text never stops the game; every convertible byte is kept as it is (0x5C trail bytes too).
#include <iconv.h>

#include <cerrno>
#include <string>

#include "kit/shell.h"

namespace {

class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // skipInvalid: how many input bytes an unconvertible sequence gives up (at least one).
    std::string convert(const std::string& in, size_t (*skipInvalid)(const unsigned char*, size_t)) {
        std::string out;
        if (in.empty()) return out;
        if (cd_ == reinterpret_cast<iconv_t>(-1)) return in;  // no converter: bytes unchanged
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        out.resize(in.size() * 3 + 8);
        char* inPtr = const_cast<char*>(in.data());
        size_t inLeft = in.size();
        size_t used = 0;
        while (inLeft > 0) {
            char* outPtr = out.data() + used;
            size_t outLeft = out.size() - used;
            size_t rc = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
            used = out.size() - outLeft;
            if (rc != static_cast<size_t>(-1)) break;
            if (errno == E2BIG) {
                out.resize(out.size() * 2);
                continue;
            }
            // EILSEQ or EINVAL (cut short at the end): replace and go on after it.
            size_t skip = skipInvalid(reinterpret_cast<const unsigned char*>(inPtr), inLeft);
            if (skip > inLeft) skip = inLeft;
            inPtr += skip;
            inLeft -= skip;
            if (used + 1 > out.size()) out.resize(out.size() * 2);
            out[used++] = '?';
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        out.resize(used);
        return out;
    }

  private:
    iconv_t cd_;
};

// A cp932 lead byte followed by a valid trail byte is one bad character; anything else one byte.
size_t skipCp932(const unsigned char* p, size_t left) {
    if (kit::IsCp932LeadByte(p[0]) && left >= 2 && p[1] >= 0x40 && p[1] != 0x7F && p[1] <= 0xFC) return 2;
    return 1;
}

// Skips one UTF-8 character: the lead byte and its continuation bytes.
size_t skipUtf8(const unsigned char* p, size_t left) {
    size_t n = 1;
    while (n < left && n < 4 && (p[n] & 0xC0) == 0x80) n++;
    return n;
}

}  // namespace

namespace kit {

bool IsCp932LeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

std::string Cp932ToUtf8(const std::string& s) {
    for (unsigned char c : s) {
        if (c >= 0x80) {
            thread_local Converter converter("UTF-8", "CP932");
            return converter.convert(s, skipCp932);
        }
    }
    return s;  // plain ASCII is the same in both
}

std::string Utf8ToCp932(const std::string& s) {
    for (unsigned char c : s) {
        if (c >= 0x80) {
            thread_local Converter converter("CP932", "UTF-8");
            return converter.convert(s, skipUtf8);
        }
    }
    return s;
}

std::u32string Cp932ToUtf32(const std::string& s) {
    std::string utf8 = Cp932ToUtf8(s);
    std::u32string out;
    out.reserve(utf8.size());
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    size_t n = utf8.size();
    for (size_t i = 0; i < n;) {
        unsigned char c = p[i];
        char32_t cp;
        size_t len;
        if (c < 0x80) {
            cp = c;
            len = 1;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            len = 2;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            len = 3;
        } else {
            cp = c & 0x07;
            len = 4;
        }
        if (i + len > n) break;  // iconv only writes whole characters
        for (size_t k = 1; k < len; k++) cp = (cp << 6) | (p[i + k] & 0x3F);
        out.push_back(cp);
        i += len;
    }
    return out;
}

}  // namespace kit
