#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

template <class T>
concept WholeNumber = std::integral<T> && !std::same_as<T, bool>;

// One value put into a localized text: a number or a text, turned into text the same way on
// every device ("." as the decimal point, no digit grouping).
class FormatArg {
  public:
    // Any integer (counts, sizes, ids), in decimal.
    template <WholeNumber T>
    FormatArg(T value)  // NOLINT: implicit, so callers pass plain values
        : text_(std::is_signed_v<T> ? SignedText(static_cast<long long>(value))
                                    : UnsignedText(static_cast<unsigned long long>(value))) {}
    // Up to 7 significant digits (15 for double), so 0.1f * 100 shows as 10, not 10.000001.
    FormatArg(float value);                              // NOLINT
    FormatArg(double value);                             // NOLINT
    FormatArg(std::string_view text) : text_(text) {}    // NOLINT
    FormatArg(const char* text) : text_(text) {}         // NOLINT
    FormatArg(const std::string& text) : text_(text) {}  // NOLINT

    const std::string& text() const { return text_; }

  private:
    static std::string SignedText(long long value);
    static std::string UnsignedText(unsigned long long value);

    std::string text_;
};

// Composite format patterns: "{0}" is the first value, "{1}" the second; "{0,5}" right-aligns in 5
// characters and "{0,-5}" left-aligns; "{{" and "}}" are single braces. Nothing when the pattern
// is malformed or names a value that was not given (format strings such as "{0:N2}" are not
// supported and count as malformed).
std::optional<std::string> FormatText(std::string_view pattern, std::span<const FormatArg> args);
