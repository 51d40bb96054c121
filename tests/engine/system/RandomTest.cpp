/*
 * Checks that the random source repeats itself for a given seed and keeps its results inside the
 * promised bounds. The generator is shared state, so each test seeds it first and its draws are
 * the same on every run. Integer and float ranges differ: the integer one excludes its upper end
 * and the float one takes its ends in either order.
 */
#include "engine/system/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using eng::Random;

// Mixes all three kinds of draw, 48 values in total, so the comparison also catches a kind that
// ignores the seed.
std::vector<float> Draws() {
    std::vector<float> draws;
    for (int i = 0; i < 16; ++i) {
        draws.push_back(static_cast<float>(Random::Range(0, 1000)));
        draws.push_back(Random::Range(-5.0f, 5.0f));
        draws.push_back(Random::Value());
    }
    return draws;
}

TEST(Random, SameSeedRepeatsEveryDraw) {
    Random::Seed(1234);
    const std::vector<float> first = Draws();
    Random::Seed(1234);
    EXPECT_EQ(Draws(), first);
    Random::Seed(4321);
    EXPECT_NE(Draws(), first);
}

struct IntRangeCase {
    int min;
    int maxExclusive;
    int lowest;   // smallest value allowed
    int highest;  // largest value allowed
    bool bothEndsReached;
};

TEST(Random, IntRangeStaysInsideBoundsAndExcludesTheUpperEnd) {
    // An empty or reversed range gives its minimum, so (5, 3) yields 5. The last case spans more
    // than an int can hold, so computing its width in int would overflow.
    const IntRangeCase cases[] = {
        {0, 1, 0, 0, true},   {5, 5, 5, 5, true},      {5, 3, 5, 5, true},
        {-3, 3, -3, 2, true}, {0, 360, 0, 359, false}, {INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1, false},
    };
    Random::Seed(99);
    for (const auto& c : cases) {
        // Start at the opposite extremes so that the first draw replaces both.
        int seenLow = INT_MAX;
        int seenHigh = INT_MIN;
        for (int i = 0; i < 2000; ++i) {
            const int v = Random::Range(c.min, c.maxExclusive);
            ASSERT_GE(v, c.lowest) << c.min << ".." << c.maxExclusive;
            ASSERT_LE(v, c.highest) << c.min << ".." << c.maxExclusive;
            seenLow = std::min(seenLow, v);
            seenHigh = std::max(seenHigh, v);
        }
        if (c.bothEndsReached) {
            EXPECT_EQ(seenLow, c.lowest) << c.min << ".." << c.maxExclusive;
            EXPECT_EQ(seenHigh, c.highest) << c.min << ".." << c.maxExclusive;
        }
    }
}

TEST(Random, FloatRangeStaysInsideItsEndsInEitherOrder) {
    Random::Seed(7);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
    for (int i = 0; i < 2000; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const float up = Random::Range(0.1f, 0.3f);
        ASSERT_GE(up, 0.1f);
        ASSERT_LE(up, 0.3f);
        // Reversed ends still cover 1 to 3, unlike the integer version.
        const float down = Random::Range(3.0f, 1.0f);
        ASSERT_GE(down, 1.0f);
        ASSERT_LE(down, 3.0f);
    }
}

}  // namespace
