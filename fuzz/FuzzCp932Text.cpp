// cp932 texts as the kit takes them: converted for file names and drawing, stepped a character at a
// time, and measured with a font; never a read past the text.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "kit/shell.h"
#include "kit/text.h"
#include "render/Cp932.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const int font = [] {
        fuzz::folder();
        kit::SelectBackend(kit::BackendKind::Null);
        InitializeKit();
        return MakeFontHandle("メイリオ", 20, 3, FONT_TYPE_ANTIALIASING_EDGE);
    }();
    // An exact-size copy, no terminator: a read past the end is caught.
    std::vector<char> exact(data, data + size);
    int length = int(size);
    for (int at = 0; at < length;) {
        std::uint32_t code = 0;
        int used = kit::render::DecodeCp932(exact.data() + at, length - at, code);
        fuzz::require(used >= 1 && used <= 2 && at + used <= length, "a character outside the text");
        at += used;
    }
    std::string text(data, data + size);
    std::string utf8 = kit::Cp932ToUtf8(text);
    kit::Utf8ToCp932(utf8);
    kit::Cp932ToUtf32(text);
    for (size_t i = 0; i < size; i++) kit::IsCp932LeadByte(data[i]);
    std::string terminated = text.substr(0, text.find('\0'));
    MeasureTextWidth(terminated.c_str(), int(terminated.size()), font);
    return 0;
}
