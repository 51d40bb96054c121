#include "engine/system/Random.h"

#include <algorithm>
#include <limits>
#include <random>

namespace eng {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace

void Random::Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(Generator());
}

float Random::Range(float min, float max) {
    const float t = Value();
    // Lerp can round past max by an ulp; the upper end is promised inclusive, not exceeded.
    if (t >= 1.0f) return max;
    const float v = min + (max - min) * t;
    return min <= max ? std::clamp(v, min, max) : std::clamp(v, max, min);
}

float Random::Value() {
    // Divides by the largest draw so that both 0 and 1 can come out, unlike generate_canonical.
    constexpr double kLargest = static_cast<double>(std::numeric_limits<std::uint32_t>::max());
    return static_cast<float>(static_cast<double>(Generator()()) / kLargest);
}

}  // namespace eng
