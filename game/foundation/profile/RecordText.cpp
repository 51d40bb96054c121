/*
 * Cuts record text into fields and turns them into numbers, with two ways of treating a bad field.
 * The indexed readers throw, and Read turns the exception into a log line, so a record stops at
 * its first bad field. The dictionary readers go pair by pair instead and drop just the pair that
 * does not parse. Split parts are views into the caller's text, which has to outlive them.
 */
#include "game/foundation/profile/RecordText.h"

#include <exception>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/system/Log.h"
#include "game/foundation/util/NumberText.h"

namespace {

std::string_view Part(const std::vector<std::string_view>& parts, std::size_t index) {
    if (index >= parts.size()) throw RecordText::Error("part " + std::to_string(index) + " is missing");
    return parts[index];
}

template <class T>
T Parsed(std::optional<T> value, std::string_view part, const char* kind) {
    if (!value) throw RecordText::Error("'" + std::string(part) + "' is not " + kind);
    return *value;
}

}  // namespace

std::vector<std::string_view> RecordText::Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // A trailing separator leaves start equal to text.size(), where substr gives an empty view
    // instead of throwing, so "a," yields a and "".
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::vector<std::string_view> RecordText::SplitNonEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::string_view part : Split(text, separator)) {
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

int RecordText::WholeNumber(const std::vector<std::string_view>& parts, std::size_t index) {
    const std::string_view part = Part(parts, index);
    return Parsed(NumberText::ParseInt(part), part, "a whole number");
}

float RecordText::Number(const std::vector<std::string_view>& parts, std::size_t index) {
    const std::string_view part = Part(parts, index);
    return Parsed(NumberText::ParseFloat(part), part, "a number");
}

void RecordText::Read(std::string_view recordName, const std::function<void()>& reader) {
    try {
        reader();
    } catch (const std::exception& error) {
        eng::Log::Error(std::string(recordName) + " FromString ex:" + error.what());
    }
}

std::string RecordText::ValueText(int value) {
    return NumberText::Integer(value);
}

std::string RecordText::ValueText(float value) {
    return NumberText::Float(value);
}

void RecordText::ForEachPair(std::string_view text,
                             const std::function<void(std::string_view, std::string_view)>& visit) {
    // Split and not SplitNonEmpty: dropping an empty part would shift later keys into the places
    // of values. "1,,2,5" has to stay (1, "") and (2, 5).
    const auto parts = Split(text, ',');
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
        visit(parts[i], parts[i + 1]);
}

template <class T>
std::optional<T> RecordText::ParsedValue(std::string_view value) {
    std::optional<T> number;
    if constexpr (std::is_same_v<T, int>) {
        number = NumberText::ParseInt(value);
    } else {
        number = NumberText::ParseFloat(value);
    }
    if (!number) eng::Log::Error("Source string could not parse int");
    return number;
}

// The header's enum dictionary reader calls this template from other source files, which cannot
// see its body, so the float version is instantiated here. The int version comes from its use
// below.
template std::optional<float> RecordText::ParsedValue<float>(std::string_view);

std::string RecordText::ConvertIntIntDictionaryToString(const std::map<int, int>& map) {
    return JoinPairs(map, [](int key) { return NumberText::Integer(key); });
}

std::map<int, int> RecordText::ConvertStringToIntIntDictionary(std::string_view text) {
    std::map<int, int> map;
    ForEachPair(text, [&](std::string_view keyText, std::string_view valueText) {
        const std::optional<int> key = NumberText::ParseInt(keyText);
        // Leaving before ParsedValue keeps the pair out of the log even when its value is bad too.
        if (!key) return;
        if (const auto value = ParsedValue<int>(valueText)) map[*key] = *value;
    });
    return map;
}
