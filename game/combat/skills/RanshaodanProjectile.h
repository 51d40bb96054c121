#pragma once

#include "game/combat/skills/ThrownProjectile.h"

namespace eng {
class CircleCollider2D;
}

// A fire bomb: thrown from the skill point toward its targetV2 with its collider off, so it hits
// nothing on the way; when its flight is over it bursts, and its skill lights a fire area there.
class RanshaodanProjectile : public ThrownProjectile {
  public:
    static constexpr float kBurstWithoutModel = 0.01f;

    void Init(const ConfigProjectile* row, BaseSkill* owner) override;
    void Damage(DamageType type) override;
    void Destroy() override;

    void ReadFields(const eng::Fields& fields) override;

    eng::CircleCollider2D* circleCollider2D = nullptr;
};
