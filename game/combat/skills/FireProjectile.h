#pragma once

#include "game/combat/skills/AreaProjectile.h"

// A fire area: where a bomb burst it burns, sized by the book's second value of the fire skill,
// hurting once a second, until its skill takes it back. No hit ends it.
class FireProjectile : public AreaProjectile {
  public:
    static constexpr float kHurtPeriod = 1;

    // Also sizes the area.
    void Init(const ConfigProjectile* row, BaseSkill* owner) override;
    void Destroy() override;

    void OnTriggerEnter2D(eng::Collider2D& other) override;

  protected:
    float HurtPeriod() const override { return kHurtPeriod; }
    std::string_view LogName() const override { return "FireProjectile"; }
};
