#pragma once

#include <cstdint>

#include "engine/core/Math.h"

class b2Body;

namespace eng {

// A Box2D body that follows a transform. It remembers the pose it last wrote, so a transform
// whose stamp moved without a real change (or with only a new position) costs no trigonometry.
struct BodyLink {
    b2Body* body = nullptr;
    std::uint64_t stamp = 0;
    Vec2 position;
    float axisX = 1, axisY = 0;  // the transform's x axis the angle was taken from
    float angle = 0;             // radians
    float cos = 1, sin = 0;
};

}  // namespace eng
