/*
 * Keeps a body's settings and passes changes to the physics world it is enrolled in. Enabling adds
 * it to the current world; disabling or destroying it leaves through world_, so a body outside any
 * world only stores values. Velocity has two homes: the stored field, and the Box2D body while the
 * link has one.
 */
#include "engine/physics/Rigidbody2D.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/Box2DHandles.h"
#include "engine/physics/internal/Box2DUnits.h"
#include "engine/system/Log.h"

namespace eng {

const char* ToString(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic:
            return "Dynamic";
        case RigidbodyType2D::Kinematic:
            return "Kinematic";
        case RigidbodyType2D::Static:
            return "Static";
    }
    return "Dynamic";
}

// On a miss `out` is left alone, which ReadFields relies on to keep the current type. The match is
// case-sensitive.
bool TryParse(std::string_view text, RigidbodyType2D& out) {
    for (auto type : {RigidbodyType2D::Dynamic, RigidbodyType2D::Kinematic, RigidbodyType2D::Static}) {
        if (text == ToString(type)) {
            out = type;
            return true;
        }
    }
    return false;
}

Rigidbody2D::~Rigidbody2D() {
    if (world_) world_->Remove(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (bodyType_ == type) return;
    // The world is told first, so during this call bodyType() still gives the old type.
    if (world_) world_->OnBodyTypeChanged(*this);
    bodyType_ = type;
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    if (freezeRotation_ == freeze) return;
    freezeRotation_ = freeze;
    if (world_) world_->OnFreezeRotationChanged(*this);
}

Vec2 Rigidbody2D::velocity() const {
    // A velocity set on a kinematic or static body is stored, but reads as zero unless the type
    // becomes dynamic.
    if (bodyType_ != RigidbodyType2D::Dynamic) return {};
    if (!link_.body) return velocity_;
    return FromB2(ToB2(link_.body)->GetLinearVelocity());
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (link_.body && bodyType_ == RigidbodyType2D::Dynamic)
        ToB2(link_.body)->SetLinearVelocity(ToB2(velocity));
}

void Rigidbody2D::ReadFields(const Fields& fields) {
    if (fields.Has("bodyType") && fields.json()["bodyType"].is_string()) {
        std::string name;
        fields.Get("bodyType", name);
        if (!TryParse(name, bodyType_)) {
            Log::Error("Rigidbody2D on \"" + gameObject().name() + "\": unknown bodyType \"" + name + "\"");
        }
    } else if (int value = 0; fields.Get("bodyType", value)) {
        // Checked before the cast: 0 to 2 name a type, while 3 or -1 is logged and changes
        // nothing.
        if (value >= 0 && value <= static_cast<int>(RigidbodyType2D::Static)) {
            bodyType_ = static_cast<RigidbodyType2D>(value);
        } else {
            Log::Error("Rigidbody2D on \"" + gameObject().name() + "\": unknown bodyType " +
                       std::to_string(value));
        }
    }
    fields.Get("freezeRotation", freezeRotation_);
}

void Rigidbody2D::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Add(*this);
}

void Rigidbody2D::OnDisable() {
    if (world_) world_->Remove(*this);
}

}  // namespace eng
