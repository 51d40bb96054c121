#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/BodyLink.h"

namespace eng {

class Collider2D;
class PhysicsWorld;

enum class RigidbodyType2D : int { Dynamic = 0, Kinematic = 1, Static = 2 };
const char* ToString(RigidbodyType2D type);
bool TryParse(std::string_view text, RigidbodyType2D& out);

// A body that the colliders on its object and below it move with. Dynamic bodies are moved by
// the solver (and may be placed by code); kinematic and static ones go where code puts them.
// There is no gravity in this world.
class Rigidbody2D final : public Component {
  public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    // Only a dynamic body keeps a velocity.
    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);

    void ReadFields(const Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool freezeRotation_ = false;
    Vec2 velocity_;

    // Kept by the physics world while the object is active.
    PhysicsWorld* world_ = nullptr;
    int listIndex_ = -1;
    bool created_ = false;  // taken in by the world's sync; link_.body only while Box2D needs one
    BodyLink link_;
    std::vector<Collider2D*> colliders_;
};

}  // namespace eng
