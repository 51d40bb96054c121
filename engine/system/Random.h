#pragma once

#include <cstdint>

namespace eng {

// The one process-wide random source of the game. A seed makes every later draw repeat exactly,
// which is what tests and replays rely on.
class Random {
  public:
    static void Seed(std::uint32_t seed);

    // Uniform in [min, maxExclusive); gives min when maxExclusive <= min.
    static int Range(int min, int maxExclusive);
    // Uniform in [min, max], both ends included.
    static float Range(float min, float max);
    // Uniform in [0, 1], both ends included.
    static float Value();
};

}  // namespace eng
