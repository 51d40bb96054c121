#pragma once

#include <optional>
#include <string>
#include <string_view>

// The integrity salt setting, {"salt": "<44 ASCII letters and digits>"}, shared by the table
// checksums and the save file. Kept as data so the build's packer and the game read one value.
struct IntegritySalt {
    static constexpr std::string_view kSettingPath = "Settings/Integrity";
    static constexpr std::size_t kLength = 44;

    static bool IsValid(std::string_view salt);
    // The salt of a setting text; throws ConfigLoadError when the text is missing (nullopt), is
    // not a JSON object with a "salt" text, or the salt is not 44 letters and digits.
    static std::string Parse(const std::optional<std::string>& settingText);
};
