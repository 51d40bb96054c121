/*
 * Compares MD5 and SHA-1 results with published vectors, in hex and as raw bytes, and checks that
 * input length comes from the view and not from a terminating zero.
 */
#include "engine/system/Digest.h"

#include <gtest/gtest.h>

namespace {

struct DigestCase {
    std::string_view input;
    std::string_view md5;
    std::string_view sha1;
};

// Published test vectors (RFC 1321, FIPS 180 examples).
constexpr DigestCase kCases[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72", "a9993e364706816aba3e25717850c26c9cd0d89d"},
    {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6",
     "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12"},
};

TEST(Digest, MatchesKnownVectors) {
    for (const auto& c : kCases) {
        EXPECT_EQ(eng::Digest::Md5Hex(c.input), c.md5) << c.input;
        EXPECT_EQ(eng::Digest::Sha1Hex(c.input), c.sha1) << c.input;
    }
}

TEST(Digest, RawBytesMatchHex) {
    const auto md5 = eng::Digest::Md5("abc");
    // The first and last bytes must equal the first and last hex pairs of the "abc" vector above,
    // which pins the byte order.
    EXPECT_EQ(md5.front(), 0x90);
    EXPECT_EQ(md5.back(), 0x72);
    const auto sha1 = eng::Digest::Sha1("abc");
    EXPECT_EQ(sha1.front(), 0xa9);
    EXPECT_EQ(sha1.back(), 0x9d);
}

TEST(Digest, HandlesEmbeddedZeroBytes) {
    using namespace std::string_view_literals;
    // The sv suffix keeps all three bytes; a plain literal would be cut at the zero and equal "a".
    EXPECT_NE(eng::Digest::Md5Hex("a\0b"sv), eng::Digest::Md5Hex("a"sv));
}

}  // namespace
