/*
 * Reads typed fields from a JSON object in two steps: the value is first turned into text, then
 * that text is parsed as the wanted type. Going through text lets a number stored as a string and
 * a real number read alike. A failure at either step ends in the type's default.
 */
#include "game/foundation/config/MyJsonData.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "game/foundation/util/NumberText.h"

namespace {

// The text a value reads as: texts as they are, numbers in decimal, booleans as "True"/"False".
// Arrays and objects have no text form, so every reader gives its default for them.
std::optional<std::string> TextForm(const nlohmann::json& value) {
    // Large enough for any 64-bit integer and for the shortest form of any double, so the
    // conversions below cannot run out of room.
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
            // Without a precision, to_chars writes the shortest text that reads back as the same
            // double: 0.1 gives "0.1".
            written = std::to_chars(buffer, buffer + sizeof buffer, value.get<double>());
            break;
        // A JSON null lands here too and so reads like a missing key.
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

// Shared path of the number readers: a missing field, a value without a text form and a failed
// parse all give T{}, that is 0.
template <class T>
T ReadNumber(const MyJsonData::Dict& dict, std::string_view key,
             std::optional<T> (*parse)(std::string_view)) {
    const std::optional<std::string> text = FieldText(dict, key);
    return text ? parse(*text).value_or(T{}) : T{};
}

}  // namespace

int MyJsonData::GetInt(const Dict& dict, std::string_view key) {
    return ReadNumber<int>(dict, key, NumberText::ParseInt);
}

std::int64_t MyJsonData::GetLong(const Dict& dict, std::string_view key) {
    return ReadNumber<std::int64_t>(dict, key, NumberText::ParseLong);
}

float MyJsonData::GetFloat(const Dict& dict, std::string_view key) {
    return ReadNumber<float>(dict, key, NumberText::ParseFloat);
}

double MyJsonData::GetDouble(const Dict& dict, std::string_view key) {
    return ReadNumber<double>(dict, key, NumberText::ParseDouble);
}

// Compares text, so the JSON boolean true passes as "True", while the number 1 reads as "1" and
// gives false.
bool MyJsonData::GetBool(const Dict& dict, std::string_view key) {
    const std::optional<std::string> text = FieldText(dict, key);
    if (!text) return false;
    // "true" in any case, blanks around it allowed.
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const std::size_t first = text->find_first_not_of(kBlanks);
    if (first == std::string::npos) return false;
    // For " True\n" the first non-blank is at 1 and the last at 4, so the length is 4 + 1 - 1 = 4.
    const std::string_view word =
        std::string_view(*text).substr(first, text->find_last_not_of(kBlanks) + 1 - first);
    constexpr std::string_view kTrue = "true";
    if (word.size() != kTrue.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        // The cast matters because tolower is undefined for negative char values.
        if (std::tolower(static_cast<unsigned char>(word[i])) != kTrue[i]) return false;
    }
    return true;
}

std::string MyJsonData::GetString(const Dict& dict, std::string_view key) {
    return FieldText(dict, key).value_or(std::string());
}
