#pragma once

#include "game/combat/skills/ThrownProjectile.h"

namespace eng {
class BoxCollider2D;
class CircleCollider2D;
}  // namespace eng

// A missile: it flies from the skill point at its skill's target (or along the walk) with its
// body on, and explodes at its first monster or where its flight ends: the body goes off, the
// blast comes on and hurts every monster that it touches until the burst has played.
class MissileProjectile : public ThrownProjectile {
  public:
    static constexpr float kRocketVolume = 0.5f;
    static constexpr float kBurstWithoutModel = 0.1f;

    void Init(const ConfigProjectile* row, BaseSkill* owner) override;
    // The explosion; only the first counts.
    void Damage(DamageType type) override;
    void Destroy() override;

    void ReadFields(const eng::Fields& fields) override;

    eng::CircleCollider2D* circleCollider2D = nullptr;
    eng::BoxCollider2D* boxCollider2D = nullptr;

  protected:
    // The missile's learned damage: the book's second value of the missiles.
    float AttackBonus() const override;
    // In flight, and while the blast is on.
    bool Hurts() const override;

  private:
    void SetColliders(bool blast, bool body);
};
