/*
 * Pins down the arithmetic of CombatFormula at its edges: truncation, limits of the int range,
 * hits that defense and reduction may bring to 0 but not below, and divisors of zero or less.
 */
#include "game/foundation/profile/CombatFormula.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr int kMaxInt = std::numeric_limits<int>::max();

TEST(CombatFormula, ScalesInSinglePrecisionAndTruncates) {
    // Attack 100 + 20 from attribute nodes + 30 from equipment, skill factors 0.1 and 0.05.
    EXPECT_EQ(CombatFormula::Scaled(100.0f + 20.0f + 30.0f, 0.1f + 1 + 0.05f + 0.0f), 172);
    // Truncation goes toward zero, so -7.9 gives -7 where rounding down would give -8.
    EXPECT_EQ(CombatFormula::Scaled(-7.9f, 1.0f), -7);
    EXPECT_EQ(CombatFormula::Scaled(3.0e9f, 1.0f), kMaxInt);
}

TEST(CombatFormula, HurtTakesDefenseThenReduction) {
    struct Case {
        const char* label;
        int damage;
        float defense;
        float reduceDamage;
        int hurt;
    };
    // Defense comes off first, then the rest is scaled: 50 x (1 - 0.3) gives 35.
    const Case cases[] = {
        {"defense above the damage", 10, 12.7f, 0.0f, 0},
        {"only the whole part of defense counts", 10, 2.9f, 0.0f, 8},
        {"two reductions", 50, 0.0f, 0.2f + 0.1f, 35},
        {"reductions above 1 never heal", 50, 0.0f, 0.7f + 0.6f, 0},
        {"negative defense adds to the hit", 10, -5.0f, 0.0f, 15},
        {"no overflow at the ends", kMaxInt, -3.0e9f, 0.0f, kMaxInt},
        {"negative damage", std::numeric_limits<int>::min(), 1.0f, 0.0f, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CombatFormula::Hurt(c.damage, c.defense, c.reduceDamage), c.hurt) << c.label;
    }
}

TEST(CombatFormula, CriticalRollIncludesBothEnds) {
    // A roll hits when the second argument is at most the first, and a hit returns the first
    // argument itself rather than a flag.
    EXPECT_EQ(CombatFormula::CriticalRoll(0.0f, 0.0f), 0.0f);
    EXPECT_EQ(CombatFormula::CriticalRoll(0.25f, 0.25f), 0.25f);
    EXPECT_EQ(CombatFormula::CriticalRoll(0.25f, 0.2500001f), 0.0f);
    EXPECT_EQ(CombatFormula::CriticalRoll(1.0f, 1.0f), 1.0f);
    EXPECT_EQ(CombatFormula::CriticalRoll(1.5f, 1.0f), 1.5f);
}

TEST(CombatFormula, RateOfNothingIsZero) {
    EXPECT_FLOAT_EQ(CombatFormula::Rate(150, 300), 0.5f);
    EXPECT_EQ(CombatFormula::Rate(150, 0), 0.0f);
    EXPECT_EQ(CombatFormula::Rate(150, -10), 0.0f);
}

}  // namespace
