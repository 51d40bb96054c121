#pragma once

#include <string>

#include "engine/core/Math.h"
#include "game/combat/skills/BasePlayerProjectile.h"

namespace eng {
class SkeletonComponent;
}

// A flame: it leaves the weapon and is carried along with it, burns through every monster it
// touches and may set each one burning. Its width and length come from the book's numbers.
class FireGunProjectile : public BasePlayerProjectile {
  public:
    // The burning a touched monster may catch.
    static constexpr int kBurningSkillId = 6015;
    // The width without the bonus.
    static constexpr float kBaseWidth = 0.5f;

    void Init(const ConfigProjectile* row, BaseSkill* owner) override;
    void Tick(float delta) override;
    void Destroy() override;
    // Only the first hit is reported; no hit ends the flame.
    void Damage(DamageType type) override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;

    void ReadFields(const eng::Fields& fields) override;

    eng::SkeletonComponent* skeleton = nullptr;
    std::string animName = "skill";
    bool animLoop = false;
    float moveSpeed = 1;
    float moveSpeedScale = 1;
    float tempTime = 0;
    // The chance, 0 to 1, that a touched monster starts burning.
    float fireGunProb = 0;
    eng::Vec2 v2Dir;

  protected:
    // The flame's learned damage: the book's third value of the flame gun.
    float AttackBonus() const override;
};
