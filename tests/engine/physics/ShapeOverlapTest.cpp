#include <gtest/gtest.h>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_polygon_shape.h>
#include <cmath>
#include <random>
#include <string>

#include "engine/physics/internal/ShapeOverlap.h"

namespace {

// Shapes in Box2D's metres: a box's half extents are its core, the polygon skin comes on top.
struct Placed {
    bool circle = false;
    float halfX = 0, halfY = 0;  // box; radius of a circle in halfX
    float x = 0, y = 0, angle = 0;
};

constexpr float kSkin = b2_polygonRadius;

struct Shapes {
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2Transform transform;
    const b2Shape& Get(const Placed& p) {
        transform.Set({p.x, p.y}, p.angle);
        if (p.circle) {
            circle.m_radius = p.halfX;
            return circle;
        }
        polygon.SetAsBox(p.halfX, p.halfY);
        return polygon;
    }
};

struct Answers {
    bool ours;
    bool box2d;
    eng::BoxVerdict byBoxes;
};

// Our answers and Box2D's, for one pair.
Answers Judge(const Placed& a, const Placed& b) {
    Shapes sa, sb;
    const b2Shape& shapeA = sa.Get(a);
    const b2Shape& shapeB = sb.Get(b);
    b2AABB boxA, boxB;
    shapeA.ComputeAABB(&boxA, sa.transform, 0);
    shapeB.ComputeAABB(&boxB, sb.transform, 0);
    return {eng::ShapesOverlap(shapeA, sa.transform, shapeB, sb.transform),
            b2TestOverlap(&shapeA, 0, &shapeB, 0, sa.transform, sb.transform),
            eng::JudgeByBoxes(boxA, eng::BoxedShapeOf(shapeA, sa.transform, boxA), boxB,
                              eng::BoxedShapeOf(shapeB, sb.transform, boxB))};
}

// The boxes may leave a pair open, but where they judge it they agree with Box2D.
bool BoxesAgree(const Answers& answers) {
    return answers.byBoxes == eng::BoxVerdict::Unknown ||
           (answers.byBoxes == eng::BoxVerdict::Touching) == answers.box2d;
}

Placed Circle(float radius, float x, float y) {
    return {true, radius, radius, x, y, 0};
}
Placed Box(float halfX, float halfY, float x, float y, float angle = 0) {
    return {false, halfX, halfY, x, y, angle};
}

TEST(ShapeOverlap, AgreesWithBox2DOnPlainAndBorderlineCases) {
    constexpr float kHair = 5e-7f;  // below Box2D's limit of ten float epsilons
    const float diagonal = std::sqrt(0.5f);
    struct Case {
        const char* label;
        Placed a, b;
        bool overlap;
    };
    const Case cases[] = {
        {"circles apart", Circle(0.5f, 0, 0), Circle(0.5f, 1.01f, 0), false},
        {"circles overlapping", Circle(0.5f, 0, 0), Circle(0.5f, 0.9f, 0.1f), true},
        {"circles just touching", Circle(0.5f, 0, 0), Circle(0.25f, 0.75f, 0), true},
        {"circles a hair apart count as touching", Circle(0.5f, 0, 0), Circle(0.25f, 0.75f + kHair, 0), true},
        {"circles past the hair", Circle(0.5f, 0, 0), Circle(0.25f, 0.75f + 1e-5f, 0), false},
        {"one circle inside another", Circle(2, 0, 0), Circle(0.1f, 0.3f, 0), true},
        {"circle inside a box", Box(1, 1, 0, 0), Circle(0.1f, 0.2f, -0.3f), true},
        {"circle on a box's face, skin included", Box(1, 1, 0, 0), Circle(0.5f, 1.5f + kSkin, 0.3f), true},
        {"circle just off a box's face", Box(1, 1, 0, 0), Circle(0.5f, 1.5f + kSkin + 1e-4f, 0.3f), false},
        {"circle off a box's corner, boxes overlapping", Box(1, 1, 0, 0), Circle(0.5f, 1.4f, 1.4f), false},
        {"circle at a box's corner", Box(1, 1, 0, 0), Circle(0.5f, 1.3f, 1.3f), true},
        {"circle off a turned box's face", Box(1, 1, 0, 0, b2_pi / 4), Circle(0.5f, 1.45f, 1.45f), false},
        {"circle on a turned box's face", Box(1, 1, 0, 0, b2_pi / 4), Circle(0.5f, 1.05f, 1.05f), true},
        {"boxes apart", Box(1, 1, 0, 0), Box(1, 1, 2.1f, 0), false},
        {"boxes overlapping", Box(1, 1, 0, 0), Box(0.5f, 2, 1.2f, 1), true},
        {"boxes meeting at their skins", Box(1, 1, 0, 0), Box(1, 1, 2 + 2 * kSkin, 0), true},
        {"boxes a hair past their skins", Box(1, 1, 0, 0), Box(1, 1, 2 + 2 * kSkin + kHair, 0), true},
        {"boxes just past their skins", Box(1, 1, 0, 0), Box(1, 1, 2 + 2 * kSkin + 1e-4f, 0), false},
        {"box corners closer than the skins on each axis", Box(1, 1, 0, 0), Box(1, 1, 2.012f, 2.012f), true},
        {"box corners apart though each axis is within the skins", Box(1, 1, 0, 0), Box(1, 1, 2.016f, 2.016f),
         false},
        {"a box inside another", Box(3, 3, 0, 0), Box(0.5f, 0.5f, 1, -1, 0.3f), true},
        {"turned box's corner into a face", Box(1, 1, 0, 0),
         Box(1, 1, 1 + diagonal * 2 - 0.05f, 0, b2_pi / 4), true},
        {"turned box's corner short of a face", Box(1, 1, 0, 0),
         Box(1, 1, 1 + diagonal * 2 + 2 * kSkin + 0.01f, 0, b2_pi / 4), false},
        {"far from the origin, touching", Box(1, 1, 5000, -3000), Circle(0.5f, 5001.4f, -3000), true},
        {"far from the origin, apart", Box(1, 1, 5000, -3000), Circle(0.5f, 5001.6f, -3000), false},
    };
    for (const Case& c : cases) {
        Answers answers = Judge(c.a, c.b);
        EXPECT_EQ(answers.box2d, c.overlap) << c.label << " (Box2D)";
        EXPECT_EQ(answers.ours, c.overlap) << c.label;
        EXPECT_TRUE(BoxesAgree(answers)) << c.label;
    }
    // A crowd in a large circle is settled by the boxes alone, touching or apart.
    EXPECT_EQ(Judge(Circle(5, 0, 0), Box(0.5f, 0.5f, 2, 3)).byBoxes, eng::BoxVerdict::Touching);
    EXPECT_EQ(Judge(Circle(5, 0, 0), Box(0.5f, 0.5f, 4.5f, 4.5f)).byBoxes, eng::BoxVerdict::Apart);
}

// Rectangles along the axes are measured from their boxes alone, against circles and each other:
// where that measure answers, Box2D agrees, and B may go its margin any way without changing
// Box2D's answer (apart, the margin is never more than the true distance to the touching limit).
// Only within the band around the limit is the pair left to the shape test. A box turned by
// anything but quarter turns is never taken for its box.
TEST(ShapeOverlap, RectanglesAlongTheAxesAreMeasuredFromTheirBoxes) {
    constexpr float kQuarter = b2_pi / 2;
    struct Case {
        const char* label;
        Placed a, b;
        bool axisBox;  // A's box gives its shape
        bool settled;  // the boxes answer (where A is a circle or a rectangle along the axes)
    };
    const Case cases[] = {
        {"circle over a face", Box(1, 0.5f, 0, 0), Circle(0.5f, 1.5f + kSkin - 0.01f, 0.2f), true, true},
        {"circle just off a face", Box(1, 0.5f, 0, 0), Circle(0.5f, 1.5f + kSkin + 0.01f, 0.2f), true, true},
        {"circle over a corner", Box(1, 0.5f, 0, 0), Circle(0.5f, 1.3f, 0.8f), true, true},
        {"circle off a corner, boxes overlapping", Box(1, 0.5f, 0, 0), Circle(0.5f, 1.4f, 0.9f), true, true},
        {"circle's centre inside the box", Box(1, 0.5f, 0, 0), Circle(0.2f, 0.3f, -0.1f), true, true},
        {"box inside a circle", Box(0.5f, 0.5f, 0, 0), Circle(3, 0.5f, 0.5f), true, true},
        {"circle far apart", Box(1, 0.5f, 0, 0), Circle(0.5f, 10, -7), true, true},
        {"circle past the band inside the rim", Box(1, 0.5f, 0, 0), Circle(0.5f, 1.5f + kSkin - 3e-3f, 0),
         true, true},
        {"circle past the band outside the rim", Box(1, 0.5f, 0, 0), Circle(0.5f, 1.5f + kSkin + 3e-3f, 0),
         true, true},
        {"circle within the band of the rim", Box(1, 0.5f, 0, 0), Circle(0.5f, 1.5f + kSkin + 5e-4f, 0), true,
         false},
        {"circle within the band of a corner", Box(1, 0.5f, 0, 0),
         Circle(0.5f, 1 + (0.5f + kSkin) * std::sqrt(0.5f), 0.5f + (0.5f + kSkin) * std::sqrt(0.5f)), true,
         false},
        {"far from the origin, over a face", Box(1, 1, 5000, -3000), Circle(0.5f, 5001.4f, -3000), true,
         true},
        {"far from the origin, off a corner", Box(1, 1, 5000, -3000), Circle(0.5f, 5001.6f, -2998.4f), true,
         true},
        // The band grows with the coordinates: 0.06 off the corner is within it there.
        {"far from the origin, near a corner", Box(1, 1, 5000, -3000), Circle(0.5f, 5001.4f, -2998.6f), true,
         false},
        {"quarter-turned box, over its short face", Box(1, 0.5f, 0, 0, kQuarter), Circle(0.5f, 0.2f, 1.5f),
         true, true},
        {"quarter-turned box, off its long face", Box(1, 0.5f, 0, 0, kQuarter), Circle(0.5f, 1.1f, 0.2f),
         true, true},
        {"half-turned box, off a corner", Box(1, 0.5f, 0, 0, b2_pi), Circle(0.5f, -1.4f, -0.9f), true, true},
        {"rectangles apart at their corners", Box(1, 0.5f, 0, 0), Box(0.5f, 0.5f, 1.52f, 1.02f), true, true},
        {"rectangles overlapping", Box(1, 0.5f, 0, 0), Box(0.5f, 2, 1.2f, 1), true, true},
        {"rectangles meeting at their skins", Box(1, 0.5f, 0, 0), Box(1, 1, 2 + 2 * kSkin - 0.005f, 0), true,
         true},
        {"circles apart", Circle(0.5f, 0, 0), Circle(0.5f, 0.8f, 0.8f), false, true},
        {"circles overlapping", Circle(0.5f, 0, 0), Circle(0.5f, 0.6f, 0.6f), false, true},
        // Its box's corners lie outside it: a circle there is off the box, in touch with the core
        // that the box would give.
        {"turned box, circle at its box's corner", Box(1, 1, 0, 0, 0.3f), Circle(0.1f, 1.2f, 1.2f), false,
         false},
        {"box turned by a thousandth, circle at its corner", Box(1, 1, 0, 0, 1e-3f),
         Circle(0.1f, 1 + kSkin + 0.1f * std::sqrt(0.5f), 1 + kSkin + 0.1f * std::sqrt(0.5f)), false, false},
    };
    for (const Case& c : cases) {
        Shapes sa, sb;
        const b2Shape& shapeA = sa.Get(c.a);
        const b2Shape& shapeB = sb.Get(c.b);
        b2AABB boxA, boxB;
        shapeA.ComputeAABB(&boxA, sa.transform, 0);
        shapeB.ComputeAABB(&boxB, sb.transform, 0);
        eng::BoxedShape boxedA = eng::BoxedShapeOf(shapeA, sa.transform, boxA);
        EXPECT_EQ(boxedA == eng::BoxedShape::AxisBox, c.axisBox) << c.label;
        float margin = -1;
        eng::BoxVerdict verdict =
            eng::JudgeByBoxes(boxA, boxedA, boxB, eng::BoxedShapeOf(shapeB, sb.transform, boxB), &margin);
        bool box2d = b2TestOverlap(&shapeA, 0, &shapeB, 0, sa.transform, sb.transform);
        // Circles and rectangles along the axes answer, except within the band; turned boxes may.
        if (boxedA != eng::BoxedShape::Polygon) {
            EXPECT_EQ(verdict != eng::BoxVerdict::Unknown, c.settled) << c.label;
        }
        if (verdict == eng::BoxVerdict::Unknown) {
            EXPECT_EQ(margin, 0) << c.label;
            continue;
        }
        EXPECT_EQ(verdict == eng::BoxVerdict::Touching, box2d) << c.label;
        if (!box2d) {
            b2DistanceInput input;
            input.proxyA.Set(&shapeA, 0);
            input.proxyB.Set(&shapeB, 0);
            input.transformA = sa.transform;
            input.transformB = sb.transform;
            input.useRadii = true;
            b2SimplexCache cache;
            cache.count = 0;
            b2DistanceOutput output;
            b2Distance(&output, &cache, &input);
            EXPECT_LE(margin, output.distance - 10 * b2_epsilon) << c.label;
        }
        for (int i = 0; i < 16; ++i) {
            float heading = static_cast<float>(i) * b2_pi / 8;
            Placed moved = c.b;
            moved.x += margin * std::cos(heading);
            moved.y += margin * std::sin(heading);
            EXPECT_EQ(Judge(c.a, moved).box2d, box2d)
                << c.label << ", B gone its margin at " << i << "/16 turn";
        }
    }
}

// Two shapes of random sizes, kinds and turns, A near the origin or far from it, and B placed
// along a random direction `gap` past the distance where Box2D starts to count them as touching.
struct RandomPair {
    Placed a, b;
    b2Vec2 direction;  // from A towards B
};

RandomPair PairAroundTheTouchingDistance(std::mt19937& random, float gap) {
    std::uniform_real_distribution<float> unit(0, 1);
    auto shape = [&] {
        Placed p;
        p.circle = unit(random) < 0.5f;
        p.halfX = 0.05f + unit(random);
        p.halfY = 0.05f + unit(random);
        p.angle = unit(random) < 0.5f ? 0 : unit(random) * 2 * b2_pi;
        return p;
    };
    Placed a = shape(), b = shape();
    float far = unit(random) < 0.25f ? 2000.0f : 0.0f;
    a.x = far + unit(random);
    a.y = unit(random);
    // B walks in from far away along a random direction until Box2D counts it as touching, then
    // steps back by the gap.
    float heading = unit(random) * 2 * b2_pi;
    b2Vec2 direction(std::cos(heading), std::sin(heading));
    float inside = 0, outside = 10;
    for (int i = 0; i < 40; ++i) {
        float middle = 0.5f * (inside + outside);
        b.x = a.x + direction.x * middle;
        b.y = a.y + direction.y * middle;
        (Judge(a, b).box2d ? inside : outside) = middle;
    }
    b.x = a.x + direction.x * (outside + gap);
    b.y = a.y + direction.y * (outside + gap);
    return {a, b, direction};
}

// Pairs placed around the distance where they start to touch, every way round: circles, boxes
// and turned boxes, near and far from the origin, down to gaps of float noise.
TEST(ShapeOverlap, AgreesWithBox2DAroundTheTouchingDistance) {
    std::mt19937 random(20261227);
    const float gaps[] = {-0.1f, -1e-3f, -1e-5f, 0, 1e-7f, 1e-6f, 2e-6f, 1e-5f, 1e-4f, 1e-3f, 0.01f};
    int mismatches = 0;
    std::string first;
    for (int trial = 0; trial < 4000; ++trial) {
        auto [a, b, direction] = PairAroundTheTouchingDistance(random, gaps[trial % std::size(gaps)]);
        Answers answers = Judge(a, b);
        if ((answers.ours != answers.box2d || !BoxesAgree(answers)) && mismatches++ == 0) {
            first = "trial " + std::to_string(trial);
        }
    }
    EXPECT_EQ(mismatches, 0) << "first at " << first;
}

// A margin promises that the answer stands while the shapes go less than it in all: B goes most
// of its margin straight the way that would change the answer (back towards A when apart, away
// from it in touch), and Box2D must still agree with the answer given before. Pairs from deep
// inside each other to plainly apart, every way round.
TEST(ShapeOverlap, AnswerStandsWhileTheShapesGoLessThanTheMargin) {
    std::mt19937 random(20261228);
    const float gaps[] = {-0.5f, -0.1f, -0.01f, -1e-3f, 0, 1e-3f, 0.01f, 0.1f, 0.5f};
    int broken = 0, kept = 0;
    std::string first;
    auto check = [&](bool answer, float margin, const Placed& a, Placed b, b2Vec2 away, const char* by) {
        if (margin <= 0) return;
        ++kept;
        float shift = (answer ? 0.999f : -0.999f) * margin;
        b.x += away.x * shift;
        b.y += away.y * shift;
        if (Judge(a, b).box2d != answer && broken++ == 0) first = by;
    };
    for (int trial = 0; trial < 4000; ++trial) {
        auto [a, b, direction] = PairAroundTheTouchingDistance(random, gaps[trial % std::size(gaps)]);

        Shapes sa, sb;
        const b2Shape& shapeA = sa.Get(a);
        const b2Shape& shapeB = sb.Get(b);
        float margin = 0;
        bool ours = eng::ShapesOverlap(shapeA, sa.transform, shapeB, sb.transform, &margin);
        std::string label = "trial " + std::to_string(trial);
        check(ours, margin, a, b, direction, ("shapes, " + label).c_str());
        b2AABB boxA, boxB;
        shapeA.ComputeAABB(&boxA, sa.transform, 0);
        shapeB.ComputeAABB(&boxB, sb.transform, 0);
        eng::BoxVerdict verdict = eng::JudgeByBoxes(boxA, eng::BoxedShapeOf(shapeA, sa.transform, boxA), boxB,
                                                    eng::BoxedShapeOf(shapeB, sb.transform, boxB), &margin);
        if (verdict != eng::BoxVerdict::Unknown)
            check(verdict == eng::BoxVerdict::Touching, margin, a, b, direction, ("boxes, " + label).c_str());
    }
    EXPECT_EQ(broken, 0) << "first at " << first;
    EXPECT_GT(kept, 1000) << "most pairs off the touching distance keep a margin";
}

}  // namespace
