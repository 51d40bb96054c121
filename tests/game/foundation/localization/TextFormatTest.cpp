/*
 * Runs FormatText and the text form of a FormatArg through tables of cases, where a pattern yields
 * either the finished string or, when it is malformed or lacks an argument, std::nullopt.
 */
#include "game/foundation/localization/TextFormat.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(TextFormat, ReplacesPlaceholders) {
    struct Case {
        std::string pattern;
        std::vector<FormatArg> args;
        std::optional<std::string> expected;
    };
    // Width counts characters, not UTF-8 bytes: the two-character text in {0,3} takes six bytes
    // yet still gets one space of padding.
    const std::vector<Case> cases = {
        {"{0} coins", {5}, "5 coins"},
        {"from {0} to {1}, again {0}", {1, "two"}, "from 1 to two, again 1"},
        {"{1}{0}", {"a", "b"}, "ba"},
        {"no placeholder", {7}, "no placeholder"},
        {"{{0}} is {0}", {3}, "{0} is 3"},
        {"[{0,4}] [{0,-4}]", {7}, "[   7] [7   ]"},
        {"[{0,3}]", {"金币"}, "[ 金币]"},
        {"{ 0 }", {1}, std::nullopt},
        {"{0 }", {1}, "1"},
        {"{0", {1}, std::nullopt},
        {"0}", {1}, std::nullopt},
        {"{1}", {1}, std::nullopt},
        {"{-1}", {1}, std::nullopt},
        {"{x}", {1}, std::nullopt},
        {"{0:N2}", {1}, std::nullopt},
        {"{0,100000}", {1}, std::nullopt},
        {"{}", {1}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatText(c.pattern, c.args), c.expected) << c.pattern;
    }
}

TEST(TextFormat, NumbersReadTheSameEverywhere) {
    struct Case {
        FormatArg arg;
        std::string expected;
    };
    // 0.3f * 100 is 30.000002 in single precision, so the text must carry fewer digits than a
    // float needs to round-trip.
    const std::vector<Case> cases = {
        {-12, "-12"},       {std::int64_t{9000000000}, "9000000000"},
        {1.5f, "1.5"},      {0.1f * 100, "10"},
        {0.3f * 100, "30"}, {2.0f, "2"},
        {0.25, "0.25"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.arg.text(), c.expected);
    }
}

}  // namespace
