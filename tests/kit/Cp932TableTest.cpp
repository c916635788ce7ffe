// The cp932 table at the edges of every range it converts, both ways: ASCII, the half-width katakana
// run, the two lead-byte ranges, the first and last characters of a few rows, the trail-byte range and
// the bytes that are not cp932. The expected code points are those of the encoding's published table.
// Two readers are checked: the text conversions (file names, terminal) and the decoder that turns a
// text into the glyphs drawn and measured.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "../../kit/src/render/Cp932.h"
#include "kit/shell.h"

namespace cp932_table_test {

namespace {

std::string utf8(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

std::string u8s(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// The characters the drawing decoder finds in a text: (bytes used, code point; 0 = skipped).
std::vector<std::pair<int, uint32_t>> decodeAll(const std::string& text) {
    std::vector<std::pair<int, uint32_t>> out;
    for (size_t i = 0; i < text.size();) {
        uint32_t cp = 0;
        int used = kit::render::DecodeCp932(text.data() + i, static_cast<int>(text.size() - i), cp);
        if (used <= 0) break;
        out.emplace_back(used, cp);
        i += static_cast<size_t>(used);
    }
    return out;
}

struct Mapped {
    std::string bytes;
    char32_t cp;
    std::string back;  // what the code point converts back to, when not the same bytes
};

// From the published table. Rows of two-byte characters: a lead byte holds two rows, trail bytes
// 0x40-0x9E (0x7F unused) and 0x9F-0xFC.
const Mapped MAPPED[] = {
    // ASCII, 0x5C and 0x7E included (cp932 keeps them as backslash and tilde).
    {"\x01", 0x0001, ""},
    {" ", 0x0020, ""},
    {"A", 0x0041, ""},
    {"\x5C", 0x005C, ""},
    {"\x7E", 0x007E, ""},
    {"\x7F", 0x007F, ""},
    // Half-width katakana: the first, some inside and the last.
    {"\xA1", 0xFF61, ""},  // halfwidth ideographic full stop
    {"\xA6", 0xFF66, ""},  // wo
    {"\xB1", 0xFF71, ""},  // a
    {"\xBC", 0xFF7C, ""},  // shi
    {"\xDD", 0xFF9D, ""},  // n
    {"\xDE", 0xFF9E, ""},  // voiced sound mark
    {"\xDF", 0xFF9F, ""},  // semi-voiced sound mark
    // Row 1 (symbols), first lead byte: trail bytes at both ends and around 0x7F.
    {"\x81\x40", 0x3000, ""},  // ideographic space
    {"\x81\x48", 0xFF1F, ""},
    {"\x81\x5F", 0xFF3C, ""},  // fullwidth reverse solidus (cp932, not JIS)
    {"\x81\x60", 0xFF5E, ""},  // fullwidth tilde (cp932, not the wave dash)
    {"\x81\x61", 0x2225, ""},  // parallel to (cp932, not the double vertical line)
    {"\x81\x7C", 0xFF0D, ""},  // fullwidth hyphen-minus (cp932, not the minus sign)
    {"\x81\x7E", 0x00D7, ""},  // last trail byte before 0x7F
    {"\x81\x80", 0x00F7, ""},  // first trail byte after 0x7F
    {"\x81\x9E", 0x25C7, ""},  // row 1, last
    {"\x81\x9F", 0x25C6, ""},  // row 2, first
    {"\x81\xCA", 0xFFE2, ""},
    {"\x81\xE0", 0x2252, ""},
    {"\x81\xE6", 0x2235, ""},
    {"\x81\xFC", 0x25EF, ""},  // row 2, last: trail byte 0xFC
    // Fullwidth digits and letters, hiragana, katakana, Greek, Cyrillic.
    {"\x82\x4F", 0xFF10, ""},
    {"\x82\x60", 0xFF21, ""},
    {"\x82\x79", 0xFF3A, ""},
    {"\x82\x81", 0xFF41, ""},
    {"\x82\x9A", 0xFF5A, ""},
    {"\x82\x9F", 0x3041, ""},  // small a
    {"\x82\xF1", 0x3093, ""},  // n
    {"\x83\x40", 0x30A1, ""},  // small a
    {"\x83\x5C", 0x30BD, ""},  // so: trail byte 0x5C
    {"\x83\x96", 0x30F6, ""},  // small ke
    {"\x83\x9F", 0x0391, ""},
    {"\x83\xB6", 0x03A9, ""},
    {"\x83\xBF", 0x03B1, ""},
    {"\x83\xD6", 0x03C9, ""},
    {"\x84\x40", 0x0410, ""},
    {"\x84\x60", 0x042F, ""},
    {"\x84\x91", 0x044F, ""},
    {"\x84\xBE", 0x2542, ""},
    // NEC special characters (row 13); a character the table holds twice converts back to one place.
    {"\x87\x40", 0x2460, ""},
    {"\x87\x54", 0x2160, ""},
    {"\x87\x5F", 0x3349, ""},
    {"\x87\x80", 0x301D, ""},
    {"\x87\x82", 0x2116, ""},
    {"\x87\x90", 0x2252, "\x81\xE0"},
    {"\x87\x9C", 0x222A, "\x81\xBE"},
    // Kanji level 1 (rows 16-47) and level 2 (rows 48-84); 0x9F is the last lead byte of the first
    // range, 0xE0 the first of the second.
    {"\x88\x9F", 0x4E9C, ""},
    {"\x88\xFC", 0x852D, ""},
    {"\x98\x72", 0x8155, ""},
    {"\x98\x9F", 0x5F0C, ""},
    {"\x9F\x40", 0x6A97, ""},
    {"\x9F\x7E", 0x6BEF, ""},
    {"\x9F\x80", 0x9EBE, ""},
    {"\x9F\xFC", 0x6ECC, ""},
    {"\xE0\x40", 0x6F3E, ""},
    {"\xE0\xFC", 0x73F1, ""},
    {"\xEA\x40", 0x9D5D, ""},
    {"\xEA\x9F", 0x582F, ""},
    {"\xEA\xA4", 0x7199, ""},
    // NEC-selected IBM extensions, user-defined area, IBM extensions; 0xFC is the last lead byte.
    {"\xED\x40", 0x7E8A, "\xFA\x5C"},
    {"\xEE\xEC", 0x9ED1, "\xFC\x4B"},
    {"\xEE\xEF", 0x2170, "\xFA\x40"},
    {"\xEE\xF9", 0xFFE2, "\x81\xCA"},
    {"\xEE\xFC", 0xFF02, "\xFA\x57"},
    {"\xF0\x40", 0xE000, ""},
    {"\xF9\xFC", 0xE757, ""},
    {"\xFA\x40", 0x2170, ""},
    {"\xFA\x4A", 0x2160, "\x87\x54"},
    {"\xFA\x54", 0xFFE2, "\x81\xCA"},
    {"\xFA\x55", 0xFFE4, ""},
    {"\xFA\x56", 0xFF07, ""},
    {"\xFA\x57", 0xFF02, ""},
    {"\xFA\x5C", 0x7E8A, ""},
    {"\xFB\xFC", 0x9AD9, ""},
    {"\xFC\x40", 0x9ADC, ""},
    {"\xFC\x4B", 0x9ED1, ""},  // the last character of the table
};

}  // namespace

TEST(Cp932Table, EachRangeEdgeConvertsToItsCodePointAndBack) {
    std::string text, textUtf8;
    std::u32string codePoints;
    for (const Mapped& m : MAPPED) {
        SCOPED_TRACE(::testing::Message() << "code point " << std::hex << static_cast<uint32_t>(m.cp));
        const std::string back = m.back.empty() ? m.bytes : m.back;
        EXPECT_EQ(kit::Cp932ToUtf8(m.bytes), utf8(m.cp));
        EXPECT_EQ(kit::Cp932ToUtf32(m.bytes), std::u32string(1, m.cp));
        EXPECT_EQ(kit::Utf8ToCp932(utf8(m.cp)), back);
        const auto drawn = decodeAll(m.bytes);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].first, static_cast<int>(m.bytes.size()));
        EXPECT_EQ(drawn[0].second, static_cast<uint32_t>(m.cp));
        EXPECT_EQ(kit::IsCp932LeadByte(static_cast<unsigned char>(m.bytes[0])), m.bytes.size() == 2);
        text += m.bytes;
        textUtf8 += utf8(m.cp);
        codePoints += m.cp;
    }
    // All in one text: one-, two- and three-byte UTF-8 characters follow each other.
    EXPECT_EQ(kit::Cp932ToUtf8(text), textUtf8);
    EXPECT_EQ(kit::Cp932ToUtf32(text), codePoints);
    std::u32string drawn;
    for (const auto& [used, cp] : decodeAll(text)) drawn += static_cast<char32_t>(cp);
    EXPECT_EQ(drawn, codePoints);
}

TEST(Cp932Table, TheHalfWidthKatakanaRunEndToEnd) {
    // 0xA1 to 0xDF, one byte each, are U+FF61 to U+FF9F in order.
    const std::string published = u8s(u8"｡｢｣､･ｦｧｨｩｪｫｬｭｮｯｰｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜﾝﾞﾟ");
    std::string run;
    for (int b = 0xA1; b <= 0xDF; b++) run += static_cast<char>(b);
    ASSERT_EQ(run.size(), 63u);
    EXPECT_EQ(kit::Cp932ToUtf8(run), published);
    EXPECT_EQ(kit::Utf8ToCp932(published), run);
    const std::u32string cps = kit::Cp932ToUtf32(run);
    ASSERT_EQ(cps.size(), 63u);
    EXPECT_EQ(cps.front(), U'｡');
    EXPECT_EQ(cps.back(), U'ﾟ');
    const auto drawn = decodeAll(run);
    ASSERT_EQ(drawn.size(), 63u);
    for (size_t i = 0; i < drawn.size(); i++) {
        EXPECT_EQ(drawn[i].first, 1) << i;
        EXPECT_EQ(drawn[i].second, static_cast<uint32_t>(cps[i])) << i;
    }
    // The byte before the run is not cp932 and the byte after it leads a two-byte character; the code
    // points on either side of the run have no cp932 form.
    EXPECT_EQ(kit::Cp932ToUtf8("\xA0\xA1\xDF\xE0\x40"), "?" + u8s(u8"｡ﾟ漾"));
    EXPECT_EQ(kit::Utf8ToCp932(utf8(0xFF60) + utf8(0xFF61) + utf8(0xFF9F) + utf8(0xFFA0)), "?\xA1\xDF?");
}

TEST(Cp932Table, BytesThatAreNotCp932AreSkippedAloneAndTheRestKept) {
    struct Bad {
        std::string bytes;
        std::string utf8;                             // between "a" and "b"
        std::vector<std::pair<int, uint32_t>> drawn;  // what the drawing decoder finds
    } cases[] = {
        {"\x80", "?", {{1, 0}}},
        {"\xA0", "?", {{1, 0}}},
        {"\xFD", "?", {{1, 0}}},
        {"\xFE", "?", {{1, 0}}},
        {"\xFF", "?", {{1, 0}}},
        // A lead byte before a byte that cannot follow it stands alone; that byte is read on its own.
        {"\x81\x3F", "??", {{1, 0}, {1, '?'}}},
        {"\x81\x7F", "?\x7F", {{1, 0}, {1, 0x7F}}},
        {"\x9F\x7F", "?\x7F", {{1, 0}, {1, 0x7F}}},
        {"\xE0\x3F", "??", {{1, 0}, {1, '?'}}},
        {"\xFC\xFD", "??", {{1, 0}, {1, 0}}},
        // Lead and trail bytes in range where the table has no character: one character skipped.
        {"\x81\xAD", "?", {{2, 0}}},
        {"\x83\x97", "?", {{2, 0}}},
        {"\x85\x40", "?", {{2, 0}}},
        {"\x98\x73", "?", {{2, 0}}},
        {"\xEA\xA5", "?", {{2, 0}}},
        {"\xEB\x40", "?", {{2, 0}}},
        {"\xEF\x40", "?", {{2, 0}}},
        {"\xFC\x4C", "?", {{2, 0}}},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(::testing::Message() << "bytes " << std::hex << static_cast<int>(c.bytes[0] & 0xFF));
        EXPECT_EQ(kit::Cp932ToUtf8("a" + c.bytes + "b"), "a" + c.utf8 + "b");
        std::vector<std::pair<int, uint32_t>> drawn = {{1, 'a'}};
        drawn.insert(drawn.end(), c.drawn.begin(), c.drawn.end());
        drawn.push_back({1, 'b'});
        EXPECT_EQ(decodeAll("a" + c.bytes + "b"), drawn);
    }
    // A lead byte cut off by the end of the text.
    for (const char* cut : {"a\x81", "a\x9F", "a\xE0", "a\xFC"}) {
        EXPECT_EQ(kit::Cp932ToUtf8(cut), "a?") << cut;
        EXPECT_EQ(decodeAll(cut), (std::vector<std::pair<int, uint32_t>>{{1, 'a'}, {1, 0}})) << cut;
    }
    // The lead-byte ranges from both sides.
    for (int b : {0x80, 0xA0, 0xDF, 0xFD})
        EXPECT_FALSE(kit::IsCp932LeadByte(static_cast<unsigned char>(b))) << b;
    for (int b : {0x81, 0x9F, 0xE0, 0xFC})
        EXPECT_TRUE(kit::IsCp932LeadByte(static_cast<unsigned char>(b))) << b;
    // Code points cp932 lacks, at the edges of what it has.
    EXPECT_EQ(kit::Utf8ToCp932("a" + utf8(0x0080) + utf8(0x00A0) + "b"), "a??b");
    EXPECT_EQ(kit::Utf8ToCp932(utf8(0xE757) + utf8(0xE758)), "\xF9\xFC?");
}

}  // namespace cp932_table_test
