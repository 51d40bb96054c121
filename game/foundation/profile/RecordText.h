#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The pieces every record text is made of: fields joined by ",", list items by "|".
struct RecordText {
    // A field that is missing or does not read as the number it should be.
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Every part, empty ones included: "a,,b" gives a, "", b; "" gives one empty part.
    static std::vector<std::string_view> Split(std::string_view text, char separator);
    // Every part that is not empty, in order.
    static std::vector<std::string_view> SplitNonEmpty(std::string_view text, char separator);

    // Part `index` as a whole number or a decimal number; throws Error when it is missing or
    // is anything else.
    static int WholeNumber(const std::vector<std::string_view>& parts, std::size_t index);
    static float Number(const std::vector<std::string_view>& parts, std::size_t index);

    // Runs a reader; an Error (or any other exception) it throws is written to the platform log
    // as recordName + " FromString ex:" + the message, and what was read before it stays.
    static void Read(std::string_view recordName, const std::function<void()>& reader);

    // Records of a list text: one per non-empty "|" part, each read by its FromString.
    template <class Record>
    static std::vector<Record> ReadList(std::string_view text) {
        std::vector<Record> records;
        for (std::string_view part : SplitNonEmpty(text, '|'))
            records.emplace_back().FromString(part);
        return records;
    }

    // key,value,key,value: item 31 with 2 and item 1001 with 15 give 31,2,1001,15. Reading skips
    // a pair whose key is no whole number silently, and one whose value is none with a log line;
    // a later pair replaces an earlier one with the same key.
    static std::string ConvertIntIntDictionaryToString(const std::map<int, int>& map);
    static std::map<int, int> ConvertStringToIntIntDictionary(std::string_view text);

    // name,value,name,value with the member names of the enumeration: Attack,12.5,Life,30.
    // Reading skips a name that is no member silently and a value that is no number with a log line.
    template <class Enum>
    static std::string convertEnumFloatDictionaryToString(const std::map<Enum, float>& map) {
        return JoinPairs(map, [](Enum key) { return std::string(ToString(key)); });
    }
    template <class Enum>
    static std::map<Enum, float> convertStringToEnumFloatDictionary(std::string_view text) {
        std::map<Enum, float> map;
        ForEachPair(text, [&](std::string_view name, std::string_view value) {
            Enum key{};
            if (!TryParse(name, key)) return;
            if (const auto number = ParsedValue<float>(value)) map[key] = *number;
        });
        return map;
    }

    // The texts of items joined by "|": a|b|c, one item alone, none the empty text.
    template <class List, class ToText>
    static std::string JoinList(const List& items, ToText&& toText) {
        std::string text;
        bool first = true;
        for (const auto& item : items) {
            if (!first) text += '|';
            first = false;
            text += toText(item);
        }
        return text;
    }

  private:
    template <class Map, class KeyText>
    static std::string JoinPairs(const Map& map, KeyText&& keyText) {
        std::string text;
        for (const auto& [key, value] : map) {
            if (!text.empty()) text += ',';
            text += keyText(key) + "," + ValueText(value);
        }
        return text;
    }
    static std::string ValueText(int value);
    static std::string ValueText(float value);
    // Calls visit for parts (0, 1), (2, 3), ...; an odd last part is ignored.
    static void ForEachPair(std::string_view text,
                            const std::function<void(std::string_view, std::string_view)>& visit);
    // The value of a pair, or nothing after logging that it does not read as a number.
    template <class T>
    static std::optional<T> ParsedValue(std::string_view value);
};
