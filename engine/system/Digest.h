#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

// Message digests for checksums and identifiers (not for secrets: both algorithms are broken
// for collision resistance). Hex output is lower case.
struct Digest {
    static std::string Md5Hex(std::string_view data);
    static std::string Sha1Hex(std::string_view data);
    static std::array<std::uint8_t, 16> Md5(std::string_view data);
    static std::array<std::uint8_t, 20> Sha1(std::string_view data);
};

}  // namespace eng
