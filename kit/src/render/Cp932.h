// Decoding of cp932 (Shift-JIS) texts one character at a time.
#pragma once
#include <cstdint>

namespace kit::render {

// Decodes the character at text[0..] without reading past `length` bytes. Returns the bytes used
// (1 or 2; 0 at the end); `codePoint` is 0 for an invalid or unmapped character, which callers skip.
int DecodeCp932(const char* text, int length, std::uint32_t& codePoint);

}  // namespace kit::render
