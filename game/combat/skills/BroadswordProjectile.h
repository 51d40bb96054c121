#pragma once

#include <string>

#include "engine/core/Math.h"
#include "game/combat/skills/BasePlayerProjectile.h"

namespace eng {
class SkeletonComponent;
}

// A sword wave: it leaves the weapon toward the volley's point (along the walk while the player
// steers, and half as fast again), flies straight for the row's MoveTime and cuts every monster
// it touches on the way.
class BroadswordProjectile : public BasePlayerProjectile {
  public:
    static constexpr float kSteeredSpeedScale = 1.5f;
    // The wave leaves this far above the bullet root.
    static constexpr float kRise = 0.05f;

    void Init(const ConfigProjectile* row, BaseSkill* owner) override;
    void Tick(float delta) override;
    void Destroy() override;
    // Only the first hit is reported; no hit ends the wave.
    void Damage(DamageType type) override;

    void ReadFields(const eng::Fields& fields) override;

    eng::SkeletonComponent* skeleton = nullptr;
    std::string animName = "skill_daoguang";
    float moveSpeed = 1;
    float moveSpeedScale = 1;
    float tempTime = 0;
    eng::Vec2 v2Dir;

  protected:
    // The sword's learned damage: the book's second value of the sword and first of its bonus.
    float AttackBonus() const override;
};
