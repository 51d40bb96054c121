#pragma once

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

}  // namespace eng
