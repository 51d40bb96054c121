#pragma once

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include "engine/physics/BodyLink.h"

namespace eng {

// The opaque handles that the components hold are Box2D's own objects; these are the only
// conversions between the two.
inline b2Body* ToB2(PhysicsBody* body) {
    return reinterpret_cast<b2Body*>(body);
}
inline b2Fixture* ToB2(PhysicsFixture* fixture) {
    return reinterpret_cast<b2Fixture*>(fixture);
}
inline PhysicsBody* FromB2(b2Body* body) {
    return reinterpret_cast<PhysicsBody*>(body);
}
inline PhysicsFixture* FromB2(b2Fixture* fixture) {
    return reinterpret_cast<PhysicsFixture*>(fixture);
}

}  // namespace eng
