#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace eng {

// A body and a fixture of the physics library, opaque to everything outside internal/, which
// converts them (internal/Box2DHandles.h). The components hold them this way so that no public
// header of the module names the library.
struct PhysicsBody;
struct PhysicsFixture;

// A physics body that follows a transform. It remembers the pose it last wrote, so a transform
// whose stamp moved without a real change (or with only a new position) costs no trigonometry.
struct BodyLink {
    PhysicsBody* body = nullptr;
    std::uint64_t stamp = 0;
    Vec2 position;
    float axisX = 1, axisY = 0;  // the transform's x axis the angle was taken from
    float angle = 0;             // radians
    float cos = 1, sin = 0;
};

}  // namespace eng
