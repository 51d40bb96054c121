#pragma once

#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>

class b2Shape;

namespace eng {

// Whether two placed shapes touch, with the answer Box2D's b2TestOverlap gives, which counts
// shapes within ten float epsilons of each other (after their skins) as touching. Circles and
// convex polygons are measured directly, which costs far less than Box2D's general distance
// search; a pair that lies within a hair of that limit, where two measures could round to
// different sides, is left to Box2D's test itself.
bool ShapesOverlap(const b2Shape& a, const b2Transform& transformA, const b2Shape& b,
                   const b2Transform& transformB);

// What the shapes' own boxes (as b2Shape::ComputeAABB gives them, skins included) tell without
// the shapes, with the answer ShapesOverlap would give: boxes plainly apart part the shapes, and
// a box inside a circle lies in touch with it. Reads only the boxes, so a crowd of pairs that
// one large circle holds costs no shape test; Unknown leaves the pair to ShapesOverlap.
enum class BoxVerdict { Apart, Touching, Unknown };
BoxVerdict JudgeByBoxes(const b2AABB& a, bool circleA, const b2AABB& b, bool circleB);

}  // namespace eng
