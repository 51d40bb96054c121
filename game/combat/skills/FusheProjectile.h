#pragma once

#include "game/combat/skills/AreaProjectile.h"

// The aura: a field that rides on the character's skill point and hurts twice a second.
class FusheProjectile : public AreaProjectile {
  public:
    static constexpr float kHurtPeriod = 0.5f;

    // Also puts the aura on the character's skill point.
    void Init(const ConfigProjectile* row, BaseSkill* owner) override;
    void Destroy() override;

  protected:
    // The aura's learned damage: the book's second value of the aura.
    float AttackBonus() const override;
    float HurtPeriod() const override { return kHurtPeriod; }
    std::string_view LogName() const override { return "FusheProjectile"; }
};
