#pragma once

#include <box2d/b2_math.h>

#include "engine/core/Math.h"

namespace eng {

// Box2D lengths per world unit. Box2D's fixed margins (the broad phase's fattening of a moved
// box, the skin of polygons, the solver's slop) are in its own metres; at half a metre per unit
// the fattening covers a few steps of a walking monster, so fewer boxes are re-inserted each
// step, while the game's sizes (a tenth of a unit to a few units) stay in the range Box2D is
// tuned for.
inline constexpr float kMetersPerUnit = 0.5f;

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x * kMetersPerUnit, v.y * kMetersPerUnit};
}
inline Vec2 FromB2(b2Vec2 v) {
    return {v.x / kMetersPerUnit, v.y / kMetersPerUnit};
}

}  // namespace eng
