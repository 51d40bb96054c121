/*
 * Ties a collider's place in a physics world to its component hooks: enabling adds it to the
 * current world, while disabling or destruction removes it from the one it holds. Setters store
 * the new value before they mark the shape dirty or tell the world, so whatever reacts reads the
 * new state.
 */
#include "engine/physics/Collider2D.h"

#include <stdexcept>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

Collider2D::~Collider2D() {
    if (world_) world_->Remove(*this);
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    if (world_) world_->OnTriggerChanged(*this);
}

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    MarkShapeDirty();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // Once placed, the stored body answers without a walk up the parents.
    if (proxy_ >= 0) return body_;
    // Not placed yet: the body it is going to join.
    return owner() ? gameObject().GetComponentInParent<Rigidbody2D>() : nullptr;
}

void Collider2D::ReadFields(const Fields& fields) {
    fields.Get("isTrigger", isTrigger_);
    fields.Get("offset", offset_);
    bool enabled = true;
    // Called only when the template has the field; otherwise the current enabled state stands.
    if (fields.Get("enabled", enabled)) SetEnabled(enabled);
}

void Collider2D::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Add(*this);
}

void Collider2D::OnDisable() {
    if (world_) world_->Remove(*this);
}

void Collider2D::OnDestroy() {
    // The exits of the contacts it had must reach both sides while both still exist.
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->FlushContacts();
}

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    MarkShapeDirty();
}

void BoxCollider2D::ReadFields(const Fields& fields) {
    Collider2D::ReadFields(fields);
    fields.Get("size", size_);
}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeDirty();
}

void CircleCollider2D::ReadFields(const Fields& fields) {
    Collider2D::ReadFields(fields);
    fields.Get("radius", radius_);
}

GameObject& Collision2D::gameObject() const {
    return collider->gameObject();
}

const ContactPoint2D& Collision2D::GetContact(int index) const {
    // With contactCount 2, indices 0 and 1 pass; a negative one must be caught before the unsigned
    // cast.
    if (index < 0 || index >= contactCount) throw std::out_of_range("Collision2D::GetContact");
    return contacts[static_cast<std::size_t>(index)];
}

}  // namespace eng
