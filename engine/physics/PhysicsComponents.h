#pragma once

namespace eng {

// Registers Rigidbody2D, BoxCollider2D and CircleCollider2D with the component registry.
void RegisterPhysicsComponents();

}  // namespace eng
