#pragma once

#include <cmath>
#include <limits>

// Integer sums of amounts that come from tables, rewards or the save file stop at the ends of
// the int range instead of overflowing.
inline int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    return sum;
}

inline int SaturatingSub(int a, int b) {
    int difference = 0;
    if (__builtin_sub_overflow(a, b, &difference))
        return b < 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    return difference;
}

inline int SaturatingMul(int a, int b) {
    int product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return (a < 0) == (b < 0) ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    return product;
}

// value truncated toward zero, saturating at the ends of the int range; NaN gives 0.
inline int TruncToInt(float value) {
    if (std::isnan(value)) return 0;
    if (value <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (value >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}
