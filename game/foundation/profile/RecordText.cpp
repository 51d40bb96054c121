#include "game/foundation/profile/RecordText.h"

#include <exception>
#include <optional>
#include <string>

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
