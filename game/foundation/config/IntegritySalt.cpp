/*
 * Extracts the salt from the setting's JSON text and checks its form. Each failure throws
 * ConfigLoadError with the setting's path in front of the cause.
 */
#include "game/foundation/config/IntegritySalt.h"

#include <nlohmann/json.hpp>

#include "game/foundation/config/ConfigLoadError.h"

namespace {

// Explicit ranges keep the test independent of the locale, unlike isalnum.
bool IsAsciiAlphanumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

[[noreturn]] void Fail(std::string_view cause) {
    throw ConfigLoadError(std::string(IntegritySalt::kSettingPath) + ": " + std::string(cause));
}

}  // namespace

bool IntegritySalt::IsValid(std::string_view salt) {
    if (salt.size() != kLength) return false;
    for (char c : salt) {
        if (!IsAsciiAlphanumeric(c)) return false;
    }
    return true;
}

std::string IntegritySalt::Parse(const std::optional<std::string>& settingText) {
    if (!settingText) Fail("the setting is missing");
    // With exceptions switched off, malformed text yields a discarded value, so it ends in the
    // same error type as the other faults.
    const nlohmann::json setting = nlohmann::json::parse(*settingText, nullptr, false);
    if (setting.is_discarded() || !setting.is_object()) Fail("the setting is not a JSON object");
    const auto salt = setting.find("salt");
    if (salt == setting.end() || !salt->is_string()) Fail("\"salt\" is missing or not a text");
    const std::string& value = salt->get_ref<const std::string&>();
    if (!IsValid(value)) Fail("\"salt\" must be 44 ASCII letters and digits");
    // Returned as a copy, since the parsed setting dies here.
    return value;
}
