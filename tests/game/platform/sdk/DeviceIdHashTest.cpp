/*
 * Checks the hash that turns a device id into a decimal user id, and the UTF-8 and UTF-16
 * conversions. The hash works on UTF-16 code units, so its results depend on the conversion being
 * right. The expected ids are fixed values: a change in any of them would give existing devices
 * another user id.
 */
#include "game/platform/sdk/DeviceIdHash.h"

#include <gtest/gtest.h>

#include <string>

#include "game/platform/sdk/Utf16.h"

namespace {

TEST(DeviceIdHash, KnownIds) {
    struct Case {
        std::string id;
        const char* userId;
    };
    // Results are signed 32-bit numbers in decimal. "a\0bc" is built with an explicit length of 4
    // so the zero is kept, and it hashes like "a".
    const Case cases[] = {
        {"", "371857150"},
        {"abc", "1099313834"},
        {"a", "372029373"},
        {"ab", "1093630535"},
        {std::string("a\0bc", 4), "372029373"},  // the walk ends at the first zero unit
        {"xy\u3635\uc704", "-2147483648"},       // hashes to the most negative value
        {"\u043a\u043b\u044e\u0447", "616938738"},
        {"\U0001F600", "1126268081"},  // two code units, one per hash half
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(DeviceIdHash(c.id), c.userId);
    }
}

TEST(Utf16, ConvertsBothWays) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"", u""},
        {"abc", u"abc"},
        {"\u00e9\u4e2d", u"\u00e9\u4e2d"},
        {"\U0001F600", u"\U0001F600"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(ToUtf16(c.utf8), c.utf16);
        EXPECT_EQ(ToUtf8(c.utf16), c.utf8);
    }
}

TEST(Utf16, MalformedInputBecomesReplacementCharacters) {
    // In these UTF-8 cases each bad byte becomes one U+FFFD, and decoding resumes at the next
    // byte. The literal is split because "\xffb" would be read as a single hex escape.
    EXPECT_EQ(ToUtf16("a\xff"
                      "b"),
              u"a\ufffdb");
    EXPECT_EQ(ToUtf16("\xe4\xb8"), u"\ufffd\ufffd");            // cut short
    EXPECT_EQ(ToUtf16("\xc0\xaf"), u"\ufffd\ufffd");            // overlong
    EXPECT_EQ(ToUtf16("\xed\xa0\x80"), u"\ufffd\ufffd\ufffd");  // an encoded surrogate
    // A surrogate without its partner turns into one U+FFFD, EF BF BD in UTF-8, and the x after it
    // is kept.
    EXPECT_EQ(ToUtf8(std::u16string(1, u'\xd800') + u"x"), "\xef\xbf\xbdx");
    EXPECT_EQ(ToUtf8(std::u16string(1, u'\xdc00')), "\xef\xbf\xbd");
}

}  // namespace
