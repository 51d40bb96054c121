#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/BodyLink.h"

namespace eng {

class PhysicsWorld;
class Rigidbody2D;

// A 2D shape on a game object. It moves with the nearest Rigidbody2D on its object or up its
// parents; without one it is static. The shape follows the transform, scale included. While
// it is enabled on an active object, overlaps with other colliders call OnTriggerEnter2D/Exit2D
// (when either side is a trigger) or OnCollisionEnter2D/Exit2D (when both are solid) on the
// components of both objects, after the physics step (see engine/physics/README.md).
class Collider2D : public Behaviour {
  public:
    enum class Shape { Box, Circle };

    ~Collider2D() override;

    Shape shape() const { return shape_; }
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    // Null when the collider is static.
    Rigidbody2D* attachedRigidbody() const;

    void ReadFields(const Fields& fields) override;
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

  protected:
    explicit Collider2D(Shape shape) : shape_(shape) {}
    // The shape has to be built again before the next step or query.
    void MarkShapeDirty() { shapeDirty_ = true; }

  private:
    friend class PhysicsWorld;
    friend class ContactDispatcher;

    Shape shape_;
    bool isTrigger_ = false;
    Vec2 offset_;

    // Kept by the physics world while the collider is enabled on an active object.
    PhysicsWorld* world_ = nullptr;
    int listIndex_ = -1;
    int looseIndex_ = -1;
    std::uint32_t id_ = 0;               // orders the two sides of a contact; 0 until first enabled
    int proxy_ = -1;                     // its shape in the broad phase, from when it is placed
    PhysicsFixture* fixture_ = nullptr;  // solid colliders only: triggers stay out of Box2D's world
    Rigidbody2D* body_ = nullptr;        // the body it is attached to, null when static
    BodyLink staticBody_;  // where it is while static; a solid one has a Box2D body of its own there
    std::uint64_t stamp_ = 0;
    std::uint64_t parentStamp_ = 0;  // its transform's parentChangeStamp() when its body was looked for
    Affine2D shapeFrame_;            // its placement in its body's frame when the shape was built
    int layer_ = 0;
    bool shapeDirty_ = false;
};

class BoxCollider2D final : public Collider2D {
  public:
    BoxCollider2D() : Collider2D(Shape::Box) {}
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);
    void ReadFields(const Fields& fields) override;

  private:
    Vec2 size_{1, 1};
};

class CircleCollider2D final : public Collider2D {
  public:
    CircleCollider2D() : Collider2D(Shape::Circle) {}
    float radius() const { return radius_; }
    void SetRadius(float radius);
    void ReadFields(const Fields& fields) override;

  private:
    float radius_ = 0.5f;
};

}  // namespace eng
