#pragma once

#include "engine/core/Math.h"
#include "game/combat/skills/BasePlayerProjectile.h"

namespace eng {
class CircleCollider2D;
}

// A bullet: it flies straight from the weapon, toward its own target while the player stands
// still, and ends at its first hit or at the end of its flight. With the equipment's GunBomb it
// bursts there instead: for kBurstTime its wider burst circle hurts whatever it touches.
class GunProjectile : public BasePlayerProjectile {
  public:
    static constexpr float kBurstTime = 0.1f;

    void Init(const ConfigProjectile* row, BaseSkill* owner) override;
    void Tick(float delta) override;
    void Destroy() override;
    // The first hit, whatever it was, ends the bullet or starts its burst; later ones do nothing.
    void Damage(DamageType type) override;

    void ReadFields(const eng::Fields& fields) override;

    // The burst; off in flight.
    eng::CircleCollider2D* circleCollider2D = nullptr;
    eng::Vec2 v2Dir;
    float tempTime = 0;
};
