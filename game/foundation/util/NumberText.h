#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers to and from text the same way on every device: "." as the decimal point, no digit
// grouping, whatever locale the process runs under.
struct NumberText {
    // A whole decimal number with an optional sign, blanks around it allowed; nothing when the
    // text is anything else or out of range.
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<std::int64_t> ParseLong(std::string_view text);
    // A decimal number with an optional sign and exponent ("0.5", "-.25", "1e3"); no "inf" or "nan".
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);

    // value with exactly `decimals` decimals. The value's shortest decimal form is rounded half
    // away from zero, so 1.25 gives "1.3" and 0.145 gives "0.15", as the number reads.
    static std::string Fixed(float value, int decimals);
    // value with at least minDigits digits, zeros in front: (5, 2) gives "05", (-5, 2) "-05".
    static std::string Padded(int value, int minDigits);
    static std::string Integer(int value) { return Padded(value, 1); }
    static std::string Long(std::int64_t value);
    // The shortest text that ParseFloat reads back to exactly this value: 12.5, 0.1, 1e+10.
    static std::string Float(float value);
};
