/*
 * Checks number formatting and parsing with tables of values: fixed decimals, shortest round-trip
 * text, padded integers and strict parsing. The two directions are tied together, as text written
 * for a float must parse back to the same float.
 */
#include "game/foundation/util/NumberText.h"

#include <gtest/gtest.h>

namespace {

// Rounding goes by the shortest decimal digits, not by the stored binary value: 0.145f is stored
// slightly below 0.145 and still gives 0.15. Exact ties go away from zero, so 1.25 gives 1.3. A
// negative value that rounds to zero loses its sign.
TEST(NumberText, FixedRoundsTheWrittenDigitsHalfAwayFromZero) {
    const struct {
        float value;
        int decimals;
        const char* expected;
    } cases[] = {
        {1.0f, 1, "1.0"},
        {123.456f, 2, "123.46"},
        {1.25f, 1, "1.3"},
        {0.145f, 2, "0.15"},
        {-1.25f, 1, "-1.3"},
        {9.96f, 1, "10.0"},
        {99.99f, 1, "100.0"},
        {2.5f, 0, "3"},
        {-0.04f, 1, "0.0"},
        {0.0f, 2, "0.00"},
        {1e-7f, 2, "0.00"},
        {2147483.6f, 1, "2147483.5"},
        {16777216.0f, 1, "16777216.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText::Fixed(c.value, c.decimals), c.expected) << c.value << " f" << c.decimals;
    }
}

TEST(NumberText, FloatIsTheShortestTextThatReadsBackToTheSameFloat) {
    const struct {
        float value;
        const char* expected;
    } cases[] = {
        {12.5f, "12.5"},
        {0.1f, "0.1"},
        {-3.0f, "-3"},
        {0.0f, "0"},
        {1234.5677f, "1234.5677"},
        {16777215.0f, "16777215"},
        {1e10f, "1e+10"},
        {1.17549435e-38f, "1.1754944e-38"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText::Float(c.value), c.expected);
        EXPECT_EQ(NumberText::ParseFloat(NumberText::Float(c.value)), c.value) << c.expected;
    }
    // A battle clock as the fixed steps add it up, saved at any moment.
    float clock = 0;
    // The sum gathers rounding errors and so passes through floats with long digit strings. ASSERT
    // ends the test at the first mismatch instead of reporting thousands.
    for (int step = 0; step < 200'000; ++step) {
        clock += 0.02f;
        ASSERT_EQ(NumberText::ParseFloat(NumberText::Float(clock)), clock) << NumberText::Float(clock);
    }
}

// The width counts digits without the sign, and longer numbers are not cut.
TEST(NumberText, PaddedKeepsTheSignInFront) {
    EXPECT_EQ(NumberText::Padded(5, 2), "05");
    EXPECT_EQ(NumberText::Padded(123, 2), "123");
    EXPECT_EQ(NumberText::Padded(-5, 2), "-05");
    EXPECT_EQ(NumberText::Padded(0, 2), "00");
    EXPECT_EQ(NumberText::Integer(-2147483647 - 1), "-2147483648");
}

// Blanks around an integer and a single sign are accepted. A value outside the int range, such as
// 2147483648, yields nullopt and is not clamped.
TEST(NumberText, ParsesOnlyWholeNumbersOrDecimals) {
    EXPECT_EQ(NumberText::ParseInt("42"), 42);
    EXPECT_EQ(NumberText::ParseInt(" +7 "), 7);
    EXPECT_EQ(NumberText::ParseInt("-0"), 0);
    for (const char* bad : {"", " ", "+-1", "1.0", "1e3", "0x10", "2147483648", "7a", "--1"}) {
        EXPECT_EQ(NumberText::ParseInt(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(NumberText::ParseFloat("0.5"), 0.5f);
    EXPECT_EQ(NumberText::ParseFloat("-.25"), -0.25f);
    EXPECT_EQ(NumberText::ParseFloat("1e3"), 1000.0f);
    for (const char* bad : {"", "0,5", "inf", "nan", "-", ".", "1.2.3", "e3"}) {
        EXPECT_EQ(NumberText::ParseFloat(bad), std::nullopt) << bad;
    }
}

}  // namespace
