/*
 * Converts between numbers and text with from_chars and to_chars, so the process locale never
 * changes the decimal point. Parsing trims blanks, drops one leading plus and then demands that
 * the whole rest is a number; anything else gives no value instead of a partial one. Formatting
 * starts from the shortest text that identifies the value, and Fixed rounds those decimal digits
 * rather than the binary value behind them.
 */
#include "game/foundation/util/NumberText.h"

#include <charconv>
#include <cstdlib>
#include <system_error>

namespace {

// The range from tab to carriage return also covers line feed, vertical tab and form feed.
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

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Blank-trimmed text with a leading "+" removed; from_chars takes only "-".
std::optional<std::string_view> NumberBody(std::string_view text) {
    text = TrimBlanks(text);
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        // Without this check "+-5" would be read as -5. "++5" needs none: the second plus stays
        // and from_chars refuses it.
        if (text.starts_with('-')) return std::nullopt;
    }
    return text;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // "12a" stops before the end and fails, as does "12.5" for an integer. Empty and out-of-range
    // input come back as errors.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// Adds one to the last digit of a run of decimal digits (with a "." somewhere), carrying left.
void RoundUpLastDigit(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '.') continue;
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    // Reached only when all digits were 9: "9.9" has become "0.0" and now turns into "10.0".
    digits.insert(digits.begin(), '1');
}

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
    const std::optional<std::string_view> body = NumberBody(text);
    if (!body) return std::nullopt;
    return ParseWhole<T>(*body);
}

template <class T>
std::optional<T> ParseDecimal(std::string_view text) {
    const std::optional<std::string_view> body = NumberBody(text);
    if (!body) return std::nullopt;
    const std::string_view magnitude = body->starts_with('-') ? body->substr(1) : *body;
    // from_chars would accept "inf" and "nan"; requiring a digit or a point after the sign keeps
    // them out. Exponents such as "1e3" still pass.
    if (magnitude.empty() || !(IsDigit(magnitude.front()) || magnitude.front() == '.')) return std::nullopt;
    return ParseWhole<T>(*body);
}

}  // namespace

std::optional<int> NumberText::ParseInt(std::string_view text) {
    return ParseInteger<int>(text);
}

std::optional<std::int64_t> NumberText::ParseLong(std::string_view text) {
    return ParseInteger<std::int64_t>(text);
}

std::optional<float> NumberText::ParseFloat(std::string_view text) {
    return ParseDecimal<float>(text);
}

std::optional<double> NumberText::ParseDouble(std::string_view text) {
    return ParseDecimal<double>(text);
}

std::string NumberText::Fixed(float value, int decimals) {
    // Room enough for any float in fixed form: the largest has 39 integer digits, the smallest
    // needs 45 decimals.
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    std::string_view shortest(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const bool negative = shortest.starts_with('-');
    if (negative) shortest.remove_prefix(1);
    if (shortest == "inf" || shortest == "nan")
        return std::string(negative ? "-" : "") + std::string(shortest);

    std::string digits(shortest);
    std::size_t point = digits.find('.');
    if (point == std::string::npos) {
        point = digits.size();
        digits.push_back('.');
    }
    // The length to keep, point included. For 1.005f and 2 decimals the point is at 1 and wanted
    // is 4; digits[4] is '5', so "1.00" becomes "1.01", although the stored float lies slightly
    // below 1.005.
    const std::size_t wanted = point + 1 + static_cast<std::size_t>(decimals);
    if (digits.size() > wanted) {
        const bool roundUp = digits[wanted] >= '5';
        digits.resize(wanted);
        if (roundUp) RoundUpLastDigit(digits);
    } else {
        digits.append(wanted - digits.size(), '0');
    }
    if (decimals <= 0) digits.pop_back();  // the "." with nothing after it

    // A value that rounds to zero is written without a sign.
    const bool allZero = digits.find_first_not_of("0.") == std::string::npos;
    // With one decimal, -0.04 gives "0.0", not "-0.0".
    return negative && !allZero ? "-" + digits : digits;
}

// minDigits does not count the sign: -5 with 2 gives "-05". Longer numbers are not cut, so 123
// with 2 stays "123".
std::string NumberText::Padded(int value, int minDigits) {
    char buffer[16];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    std::string out = negative ? "-" : "";
    if (static_cast<int>(text.size()) < minDigits)
        out.append(static_cast<std::size_t>(minDigits) - text.size(), '0');
    out.append(text);
    return out;
}

std::string NumberText::Long(std::int64_t value) {
    char buffer[24];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

// Gives the shortest text that reads back as the same float, which may use an exponent: 1e20f
// gives "1e+20".
std::string NumberText::Float(float value) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}
