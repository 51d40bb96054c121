/*
 * Values become text as soon as a FormatArg is built from them; FormatText then fills the pattern
 * in a single pass from left to right. Read copies ordinary characters and passes each placeholder
 * to ReadItem, both advancing the same position. Any malformed piece makes the whole result empty,
 * so a caller never receives half-filled text.
 */
#include "game/foundation/localization/TextFormat.h"

#include <array>
#include <charconv>
#include <cstdlib>

#include "engine/ui/Utf8.h"

namespace {

template <class T>
std::string NumberToText(T value) {
    // Room enough for the longest results: a 64-bit integer takes at most 20 characters, and a
    // double at 15 digits stays under 32, so the conversion's error code is not consulted.
    std::array<char, 32> buffer{};
    std::to_chars_result result{};
    if constexpr (std::is_floating_point_v<T>) {
        // Limiting the digits hides binary rounding: 0.1f reads "0.1". Larger values turn to
        // exponents, as 12345678.0f gives "1.234568e+07".
        constexpr int kDigits = std::is_same_v<T, float> ? 7 : 15;
        result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                               std::chars_format::general, kDigits);
    } else {
        result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    }
    return std::string(buffer.data(), result.ptr);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Wider than any label; a larger alignment in a text is a typo, not a layout.
constexpr int kMaxAlignment = 1000;

class PatternReader {
  public:
    PatternReader(std::string_view pattern, std::span<const FormatArg> args)
        : pattern_(pattern), args_(args) {}

    std::optional<std::string> Read() {
        std::string out;
        while (pos_ < pattern_.size()) {
            const char c = pattern_[pos_];
            // Doubled braces are tested before single ones, so "{{0}}" yields the literal "{0}"
            // and no value is looked up.
            if (c == '{' && Peek(1) == '{') {
                out.push_back('{');
                pos_ += 2;
            } else if (c == '}' && Peek(1) == '}') {
                out.push_back('}');
                pos_ += 2;
            } else if (c == '}') {
                return std::nullopt;
            } else if (c == '{') {
                ++pos_;
                if (!ReadItem(out)) return std::nullopt;
            } else {
                out.push_back(c);
                ++pos_;
            }
        }
        return out;
    }

  private:
    // Past the end this gives a zero character, which matches none of the characters tested for,
    // so an unfinished pattern such as "{0" fails without a separate bounds check.
    char Peek(std::size_t ahead) const {
        return pos_ + ahead < pattern_.size() ? pattern_[pos_ + ahead] : '\0';
    }

    void SkipSpaces() {
        while (Peek(0) == ' ')
            ++pos_;
    }

    std::optional<int> ReadNumber() {
        const char* begin = pattern_.data() + pos_;
        const char* end = pattern_.data() + pattern_.size();
        int value = 0;
        const auto [stop, error] = std::from_chars(begin, end, value);
        // A number too large for int is an error as well, and the position stays where it was.
        if (error != std::errc() || stop == begin) return std::nullopt;
        pos_ += static_cast<std::size_t>(stop - begin);
        return value;
    }

    // After the "{": index, optional alignment, the closing "}".
    bool ReadItem(std::string& out) {
        // ReadNumber accepts a minus sign, which an alignment needs; this test keeps a negative
        // index from getting through to the cast below.
        if (!IsDigit(Peek(0))) return false;
        const std::optional<int> index = ReadNumber();
        if (!index || *index >= static_cast<int>(args_.size())) return false;
        SkipSpaces();
        int width = 0;
        if (Peek(0) == ',') {
            ++pos_;
            SkipSpaces();
            const std::optional<int> alignment = ReadNumber();
            if (!alignment || *alignment < -kMaxAlignment || *alignment > kMaxAlignment) return false;
            width = *alignment;
            SkipSpaces();
        }
        if (Peek(0) != '}') return false;
        ++pos_;
        const std::string& text = args_[static_cast<std::size_t>(*index)].text();
        const std::size_t wanted = static_cast<std::size_t>(std::abs(width));
        // Alignment counts characters, not bytes, so Chinese values line up too.
        const std::size_t length = eng::utf8::Length(text);
        // A value wider than the field is kept whole, not cut. With "42", "{0,5}" puts three
        // spaces before it and "{0,-5}" three after it.
        const std::size_t padding = wanted > length ? wanted - length : 0;
        if (width > 0) out.append(padding, ' ');
        // The value goes straight to the output and is not scanned again, so braces inside it stay
        // plain characters.
        out += text;
        if (width < 0) out.append(padding, ' ');
        return true;
    }

    std::string_view pattern_;
    std::span<const FormatArg> args_;
    std::size_t pos_ = 0;
};

}  // namespace

std::string FormatArg::SignedText(long long value) {
    return NumberToText(value);
}

std::string FormatArg::UnsignedText(unsigned long long value) {
    return NumberToText(value);
}

FormatArg::FormatArg(float value) : text_(NumberToText(value)) {}
FormatArg::FormatArg(double value) : text_(NumberToText(value)) {}

std::optional<std::string> FormatText(std::string_view pattern, std::span<const FormatArg> args) {
    return PatternReader(pattern, args).Read();
}
