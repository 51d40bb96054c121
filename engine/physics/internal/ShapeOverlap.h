#pragma once

#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>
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

// What the shapes' own boxes (as b2Shape::ComputeAABB gives them, skins included) tell without
// the shapes, with the answer ShapesOverlap would give: boxes plainly apart part the shapes, and
// a box inside a circle lies in touch with it. Reads only the boxes, so a crowd of pairs that
// one large circle holds costs no shape test; Unknown leaves the pair to ShapesOverlap.
// `margin` as for ShapesOverlap: the boxes' gap, or the depth of a box inside a circle (0 for
// Unknown).
enum class BoxVerdict { Apart, Touching, Unknown };
BoxVerdict JudgeByBoxes(const b2AABB& a, bool circleA, const b2AABB& b, bool circleB,
                        float* margin = nullptr);

}  // namespace eng
