#include "game/foundation/config/MyJsonData.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <system_error>
#include <type_traits>

namespace {

// The text a value reads as: texts as they are, numbers in decimal, booleans as "True"/"False".
// Arrays and objects have no text form, so every reader gives its default for them.
std::optional<std::string> TextForm(const nlohmann::json& value) {
    char buffer[64];
    std::to_chars_result written{};
    switch (value.type()) {
        case nlohmann::json::value_t::string:
            return value.get_ref<const std::string&>();
        case nlohmann::json::value_t::boolean:
            return value.get<bool>() ? "True" : "False";
        case nlohmann::json::value_t::number_integer:
            written = std::to_chars(buffer, buffer + sizeof buffer, value.get<std::int64_t>());
            break;
        case nlohmann::json::value_t::number_unsigned:
            written = std::to_chars(buffer, buffer + sizeof buffer, value.get<std::uint64_t>());
            break;
        case nlohmann::json::value_t::number_float:
            written = std::to_chars(buffer, buffer + sizeof buffer, value.get<double>());
            break;
        default:
            return std::nullopt;
    }
    return std::string(buffer, written.ptr);
}

std::optional<std::string> FieldText(const MyJsonData::Dict& dict, std::string_view key) {
    const auto it = dict.find(key);
    if (it == dict.end()) return std::nullopt;
    return TextForm(it->second);
}

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Parses the whole blank-trimmed text with an optional sign; anything left over, an overflow or a
// text without digits is a failure.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = TrimBlanks(text);
    if (text.starts_with('+')) {
        text.remove_prefix(1);  // from_chars takes a leading '-' only
        if (text.starts_with('-')) return std::nullopt;
    }
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars also reads "inf" and "nan", which are no decimal numbers.
        const std::string_view magnitude = text.starts_with('-') ? text.substr(1) : text;
        if (magnitude.empty() ||
            !(std::isdigit(static_cast<unsigned char>(magnitude.front())) || magnitude.front() == '.')) {
            return std::nullopt;
        }
    }
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

template <class T>
T ReadNumber(const MyJsonData::Dict& dict, std::string_view key) {
    const std::optional<std::string> text = FieldText(dict, key);
    if (!text) return T{};
    return ParseNumber<T>(*text).value_or(T{});
}

}  // namespace

int MyJsonData::GetInt(const Dict& dict, std::string_view key) {
    return ReadNumber<int>(dict, key);
}

std::int64_t MyJsonData::GetLong(const Dict& dict, std::string_view key) {
    return ReadNumber<std::int64_t>(dict, key);
}

float MyJsonData::GetFloat(const Dict& dict, std::string_view key) {
    return ReadNumber<float>(dict, key);
}

double MyJsonData::GetDouble(const Dict& dict, std::string_view key) {
    return ReadNumber<double>(dict, key);
}

bool MyJsonData::GetBool(const Dict& dict, std::string_view key) {
    const std::optional<std::string> text = FieldText(dict, key);
    if (!text) return false;
    const std::string_view word = TrimBlanks(*text);
    auto equalsIgnoringCase = [word](std::string_view expected) {
        if (word.size() != expected.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(word[i])) != expected[i]) return false;
        }
        return true;
    };
    return equalsIgnoringCase("true");
}

std::string MyJsonData::GetString(const Dict& dict, std::string_view key) {
    return FieldText(dict, key).value_or(std::string());
}
