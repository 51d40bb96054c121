#include "game/platform/sdk/DeviceIdHash.h"

#include <cstdint>

#include "game/platform/sdk/Utf16.h"

std::string DeviceIdHash(std::string_view deviceId) {
    // Unsigned arithmetic wraps modulo 2^32, which the hash relies on.
    std::uint32_t h1 = 5381;
    std::uint32_t h2 = 5381;
    bool odd = true;
    for (char16_t unit : ToUtf16(deviceId)) {
        if (unit == 0) break;
        std::uint32_t& h = odd ? h1 : h2;
        h = (h + (h << 5)) ^ unit;
        odd = !odd;
    }
    const std::uint32_t hash = h1 + h2 * 1566083941u;
    // Negating in 32 bits leaves the most negative value as it is, so it keeps its sign.
    const std::uint32_t magnitude = (hash & 0x80000000u) != 0 ? 0u - hash : hash;
    if (magnitude == 0x80000000u) return "-2147483648";
    return std::to_string(magnitude);
}
