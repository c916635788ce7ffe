/*
 * Checks the MD5 digest text against known results. The game writes digits from its own table, so
 * the helpers translate the text back to ordinary hexadecimal first. One set of tests uses the
 * one-call function, the other the sequence begin, addString, finish, end.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/Md5Digest.h"

namespace {
// The digest text written with hexadecimal digits in place of the game's own table.
std::string asHex(const char text[32]) {
    // A character's position in the table is its digit value. The text has 32 characters and no
    // terminator, so the loop counts instead of looking for an end.
    std::string hex;
    for (int i = 0; i < 32; i++)
        hex += "0123456789abcdef"[std::strchr(Md5Digest::DIGIT_TABLE, text[i]) - Md5Digest::DIGIT_TABLE];
    return hex;
}
std::string digestOf(const std::string& bytes) {
    char text[32];
    EXPECT_TRUE(makeDigestText(bytes.data(), bytes.size(), text));
    return asHex(text);
}
}  // namespace

TEST(Md5Digest, DigitTableHasSixteenDistinctCharacters) {
    ASSERT_EQ(std::strlen(Md5Digest::DIGIT_TABLE), 16u);
    for (int i = 0; i < 16; i++) {
        // strchr finds the first occurrence, so a repeated character would point to an earlier
        // place than its own.
        EXPECT_EQ(std::strchr(Md5Digest::DIGIT_TABLE, Md5Digest::DIGIT_TABLE[i]), Md5Digest::DIGIT_TABLE + i);
        EXPECT_NE(Md5Digest::DIGIT_TABLE[i], ',');
    }
}

TEST(Md5Digest, MatchesTheReferenceVectors) {
    // These are the test strings of RFC 1321. The last two, 62 and 80 bytes long, need a second
    // 64-byte block once padding is added.
    const struct {
        const char* input;
        const char* md5;
    } vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& v : vectors) EXPECT_EQ(digestOf(v.input), v.md5) << v.input;
}

TEST(Md5Digest, ZeroBytesTakeNoPart) {
    // The explicit lengths keep the zero bytes, at which a plain literal would end.
    EXPECT_EQ(digestOf(std::string("a\0b\0\0c", 6)), digestOf("abc"));
    EXPECT_EQ(digestOf(std::string("\0\0\0", 3)), digestOf(""));
    EXPECT_NE(digestOf(std::string("a\0bc", 4)), digestOf("a\1bc"));
}

TEST(Md5Digest, StepByStepMatchesTheWholeDigest) {
    Md5Digest md5;
    ASSERT_TRUE(md5.begin());
    md5.addString("message ");
    md5.addString("digest");
    char text[32];
    ASSERT_TRUE(md5.finish(text));
    EXPECT_TRUE(md5.end());
    EXPECT_EQ(asHex(text), "f96b697d7cb7938d525a2f31aaf161d0");
}

TEST(Md5Digest, WithoutBeginThereIsNoDigest) {
    Md5Digest md5;
    md5.addString("abc");
    // The marker shows that a refused finish leaves the caller's buffer untouched.
    char text[32] = {'x'};
    EXPECT_FALSE(md5.finish(text));
    EXPECT_EQ(text[0], 'x');
    EXPECT_FALSE(md5.end());
}
