/*
 * Samples the easing functions and the keyed animation curve at chosen times and compares them
 * with worked values. Easings are checked first at their two ends, together with the round trip
 * through their names, and then in between. Curves are read from JSON through Fields before they
 * are evaluated.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"
#include "engine/tween/Ease.h"

namespace eng {
namespace {

TEST(Ease, EveryEasingStartsAtZeroAndEndsAtOne) {
    // The cast from int covers the whole enum only while InOutElastic stays its last value and the
    // values have no gaps.
    for (int i = 0; i <= static_cast<int>(Ease::InOutElastic); ++i) {
        auto ease = static_cast<Ease>(i);
        EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-5) << ToString(ease);
        EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-5) << ToString(ease);
        Ease parsed{};
        EXPECT_TRUE(TryParse(ToString(ease), parsed));
        EXPECT_EQ(parsed, ease);
    }
}

TEST(Ease, ShapesBetweenTheEnds) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // InCubic at 0.5 is 0.5 cubed, 0.125, and OutCubic mirrors it as 1 - 0.125 = 0.875.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},      {Ease::InQuad, 0.5f, 0.25f},    {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},   {Ease::OutCubic, 0.5f, 0.875f}, {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f}, {Ease::InOutQuint, 0.5f, 0.5f}, {Ease::OutQuint, 0.5f, 0.96875f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5) << ToString(c.ease);
    EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0) << "back pulls back first";
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1) << "and overshoots at the end";
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1) << "elastic swings past the end early";
}

TEST(AnimationCurve, KeysWithAndWithoutTangents) {
    // A key is a time and a value, optionally followed by tangents. Zero tangents flatten the
    // curve at its keys.
    nlohmann::json json = nlohmann::json::parse(R"({
        "straight": [[0, 0], [1, 1]],
        "hold": [[0, 0, 0, 0], [0.5, 1, 0, 0], [1, 1, 0, 0]],
        "bad": [[1, 0], [0, 1]]
    })");
    Fields fields(json, nullptr, "test");
    AnimationCurve straight, hold, bad;
    ASSERT_TRUE(AnimationCurve::Read(fields, "straight", straight));
    EXPECT_NEAR(straight.Evaluate(0.25f), 0.25f, 1e-5);
    ASSERT_TRUE(AnimationCurve::Read(fields, "hold", hold));
    EXPECT_NEAR(hold.Evaluate(0.25f), 0.5f, 1e-5);  // smooth step up to the middle key
    EXPECT_NEAR(hold.Evaluate(0.75f), 1, 1e-5);
    // Past the last key the curve holds that key's value.
    EXPECT_NEAR(hold.Evaluate(2), 1, 1e-5);
    EXPECT_FALSE(AnimationCurve::Read(fields, "bad", bad)) << "keys out of time order";
    EXPECT_NEAR(AnimationCurve::Linear().Evaluate(0.6f), 0.6f, 1e-5);
}

}  // namespace
}  // namespace eng
