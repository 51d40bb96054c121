#pragma once

#include <cmath>
#include <limits>

// floor(value) as an int, saturating at the ends of the int range (NaN gives 0), so that a
// nonsense duration gives nonsense text rather than undefined behaviour.
inline int FloorToInt(float value) {
    const double floored = std::floor(static_cast<double>(value));
    if (std::isnan(floored)) return 0;
    if (floored <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (floored >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(floored);
}
