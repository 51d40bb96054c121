#pragma once

#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>
#include <cstdint>
#include <optional>

class b2Shape;

namespace eng {

// Whether two placed shapes touch, with the answer Box2D's b2TestOverlap gives, which counts
// shapes within ten float epsilons of each other (after their skins) as touching. Circles and
// convex polygons are measured directly, which costs far less than Box2D's general distance
// search; a pair that lies within a hair of that limit, where two measures could round to
// different sides, is left to Box2D's test itself.
//
// `margin`, where given, receives how far the two shapes may still move in all (the sum of the
// distances any point of either goes) before the answer could change: the measured gap or depth
// less the rounding bands, and 0 where the answer came from Box2D's test.
bool ShapesOverlap(const b2Shape& a, const b2Transform& transformA, const b2Shape& b,
                   const b2Transform& transformB, float* margin = nullptr);
// ShapesOverlap's own measure alone: none for a pair within a hair of the limit (margin 0), which
// Box2D's test must settle. Box2D's test counts its calls in globals, so only this part may run
// on several threads at once.
std::optional<bool> MeasureOverlap(const b2Shape& a, const b2Transform& transformA, const b2Shape& b,
                                   const b2Transform& transformB, float* margin = nullptr);

// What a shape's box (as b2Shape::ComputeAABB gives it, skins included) tells of the shape.
enum class BoxedShape : std::uint8_t {
    Polygon,  // some convex outline that the box holds
    Circle,   // the circle the box is drawn around
    // A polygon that is a rectangle along the world's axes (unturned or turned by quarter turns):
    // its core is the box less Box2D's polygon skin, and the skin rounds it.
    AxisBox,
};
// What the box of the placed shape tells of it: the box is the one ComputeAABB gives for
// `transform`. A rectangle counts as along the axes where each corner of its box's core lies within
// a small part of the rounding band of one of its vertices, so the shape and the core differ by
// less than the measures' rounding; a polygon with another skin than Box2D's is never one.
BoxedShape BoxedShapeOf(const b2Shape& shape, const b2Transform& transform, const b2AABB& box);

// What the shapes' own boxes tell without the shapes, with the answer ShapesOverlap would give:
// boxes plainly apart part the shapes, and a box inside a circle lies in touch with it. Where both
// boxes give their shapes (circles and rectangles along the axes), the shapes are measured from
// the boxes alone, to ShapesOverlap's own answer. Reads only the boxes, so a crowd of pairs that
// one large circle holds costs no shape test; Unknown leaves the pair to ShapesOverlap, also
// where the measured shapes lie within a hair of the touching limit.
// `margin` as for ShapesOverlap: the boxes' gap, the depth of a box inside a circle, or the
// measured gap or depth less the rounding bands (0 for Unknown).
enum class BoxVerdict { Apart, Touching, Unknown };
BoxVerdict JudgeByBoxes(const b2AABB& a, BoxedShape shapeA, const b2AABB& b, BoxedShape shapeB,
                        float* margin = nullptr);

}  // namespace eng
