/*
 * Pins which setting texts yield a salt and how that salt enters the checksum. Parse works on the
 * text alone, while SetSalt stores the value that later Checksum calls use, so the checksum test
 * has to set it first.
 */
#include "game/foundation/config/IntegritySalt.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/foundation/config/ConfigLoadError.h"
#include "game/foundation/config/IntegritySettings.h"
#include "game/foundation/config/TableEnvelope.h"

namespace {

// 8 letters, 10 digits and 26 letters make the required 44 characters.
constexpr const char* kSalt = "TestSalt0123456789abcdefghijklmnopqrstuvwxyz";

TEST(IntegritySalt, ReadsA44CharacterLetterAndDigitSalt) {
    EXPECT_EQ(IntegritySalt::Parse(std::string(R"({"salt": ")") + kSalt + "\"}"), kSalt);
}

TEST(IntegritySalt, RejectsAMissingOrMalformedSetting) {
    // The cases go from no text at all, through a wrong root, key case or value type, to wrong
    // lengths and characters. The last one has 42 plain characters plus an escape that decodes to
    // two UTF-8 bytes: 44 bytes in all, so a length check alone would let it pass.
    const std::optional<std::string> settings[] = {
        std::nullopt,
        "not json",
        R"(["TestSalt0123456789abcdefghijklmnopqrstuvwxyz"])",
        R"({"Salt": "TestSalt0123456789abcdefghijklmnopqrstuvwxyz"})",
        R"({"salt": 12345})",
        R"({"salt": "TestSalt0123456789abcdefghijklmnopqrstuvwxy"})",    // 43
        R"({"salt": "TestSalt0123456789abcdefghijklmnopqrstuvwxyz0"})",  // 45
        R"({"salt": "TestSalt0123456789abcdefghijklmnopqrstuvwx-z"})",
        R"({"salt": "TestSalt0123456789abcdefghijklmnopqrstuvwx\u00e9"})",
    };
    for (const auto& setting : settings) {
        SCOPED_TRACE(setting.value_or("(missing)"));
        try {
            IntegritySalt::Parse(setting);
            // Reached when Parse returns normally. An exception of another type isn't caught here
            // and fails the whole test.
            ADD_FAILURE() << "accepted";
        } catch (const ConfigLoadError& error) {
            // The message has to name the setting, so that a failed start points at the file to
            // look at.
            EXPECT_NE(std::string(error.what()).find("Settings/Integrity"), std::string::npos)
                << error.what();
        }
    }
}

TEST(IntegritySettings, ChecksumIsMd5HexOfTextAndSalt) {
    IntegritySettings::SetSalt(kSalt);
    // md5("abc" + kSalt), computed independently.
    EXPECT_EQ(IntegritySettings::Checksum("abc"), "a2765d0300ff581d5e9f4a8b2ad5ab43");
    // Both routes must agree: the stored salt gives the same result as passing it to the envelope
    // directly.
    EXPECT_EQ(IntegritySettings::Checksum("abc"), TableEnvelope::Checksum("abc", kSalt));
    EXPECT_THROW(IntegritySettings::SetSalt("short"), ConfigLoadError);
}

}  // namespace
