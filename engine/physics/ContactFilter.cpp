/*
 * Each fixture leads back to its collider, whose layer and attached body settle whether the pair
 * may touch.
 */
#include "engine/physics/ContactFilter.h"

#include <box2d/b2_fixture.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

namespace {
const Collider2D& ColliderOf(b2Fixture* fixture) {
    return *reinterpret_cast<const Collider2D*>(fixture->GetUserData().pointer);
}
}  // namespace

bool ContactFilter::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const Collider2D& a = ColliderOf(fixtureA);
    const Collider2D& b = ColliderOf(fixtureB);
    if (!layers_->Collides(a.layer_, b.layer_)) return false;
    if (fixtureA->IsSensor() || fixtureB->IsSensor()) return true;
    // This asks for the engine's body type, since a kinematic body is also a dynamic one to Box2D
    // and would pass here.
    auto dynamic = [](const Collider2D& c) {
        return c.body_ && c.body_->bodyType_ == RigidbodyType2D::Dynamic;
    };
    return dynamic(a) || dynamic(b);
}

}  // namespace eng
