#pragma once

#include <array>

#include "engine/core/Math.h"

namespace eng {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
    Vec2 point;
    // Points from the other collider towards this one: the way this object is pushed out.
    Vec2 normal;
};

// A solid contact as one side sees it. `collider` is the other side's collider and
// `otherCollider` this side's, the naming game code expects. Exits carry no contact points.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;       // the other side's body, null when it is static
    Rigidbody2D* otherRigidbody = nullptr;  // this side's body
    int contactCount = 0;
    std::array<ContactPoint2D, 2> contacts{};

    GameObject& gameObject() const;
    // Throws std::out_of_range past contactCount.
    const ContactPoint2D& GetContact(int index) const;
};

}  // namespace eng
