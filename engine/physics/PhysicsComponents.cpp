/*
 * Ties the concrete physics components to their registry names; Collider2D is left out, as its
 * protected constructor allows only derived shapes.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/resources/ComponentRegistry.h"

namespace eng {

void RegisterPhysicsComponents() {
    ComponentRegistry::Register<Rigidbody2D>("Rigidbody2D");
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
    ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D");
}

}  // namespace eng
