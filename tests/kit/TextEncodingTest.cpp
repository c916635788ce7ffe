#include <gtest/gtest.h>

#include <string>

#include "kit/shell.h"

namespace {
std::string utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }
}  // namespace

// Test sources are compiled to cp932 like the game, so plain literals are cp932 bytes.
TEST(TextEncodingTest, RoundTripKeepsTrailBytesAndHalfWidthKana) {
    const std::string cp932 = "ソ表示ｱｲｳﾞ abc\\def";
    ASSERT_EQ(std::string("ソ"), std::string("\x83\x5C"));
    ASSERT_EQ(std::string("表"), std::string("\x95\x5C"));
    ASSERT_EQ(std::string("ｱ"), std::string("\xB1"));

    std::string u = kit::Cp932ToUtf8(cp932);
    EXPECT_EQ(u, utf8(u8"ソ表示ｱｲｳﾞ abc\\def"));
    EXPECT_EQ(kit::Utf8ToCp932(u), cp932);
    EXPECT_EQ(kit::Cp932ToUtf8("plain ascii/path.txt"), "plain ascii/path.txt");
    EXPECT_EQ(kit::Cp932ToUtf8(""), "");
}

TEST(TextEncodingTest, BadBytesBecomeQuestionMarksWithoutLosingTheRest) {
    // 0xA0 and 0xFD are not cp932; a lead byte at the very end is cut short.
    EXPECT_EQ(kit::Cp932ToUtf8(std::string("a\xA0"
                                           "b\xFD"
                                           "c\x83")),
              "a?b?c?");
    // A character cp932 lacks (a snowman) and a broken UTF-8 sequence.
    // (Kept out of the macro: its text is stringized into cp932, which has no snowman.)
    const std::string snowman = utf8(u8"x☃y");
    EXPECT_EQ(kit::Utf8ToCp932(snowman), "x?y");
    EXPECT_EQ(kit::Utf8ToCp932(std::string("x\xE3\x81y")), "x?y");
}

TEST(TextEncodingTest, CodePointsAndLeadBytes) {
    std::u32string cps = kit::Cp932ToUtf32("Aソｱ");
    EXPECT_EQ(cps, (std::u32string{U'A', U'ソ', U'ｱ'}));
    EXPECT_TRUE(kit::IsCp932LeadByte(0x81));
    EXPECT_TRUE(kit::IsCp932LeadByte(0x9F));
    EXPECT_TRUE(kit::IsCp932LeadByte(0xE0));
    EXPECT_TRUE(kit::IsCp932LeadByte(0xFC));
    EXPECT_FALSE(kit::IsCp932LeadByte(0x5C));
    EXPECT_FALSE(kit::IsCp932LeadByte(0xA1));  // half-width katakana are single bytes
    EXPECT_FALSE(kit::IsCp932LeadByte(0xDF));
}
