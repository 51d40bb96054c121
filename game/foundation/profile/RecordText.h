#pragma once

#include <functional>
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
};
