#pragma once

#include "engine/core/Math.h"
#include "game/combat/skills/BasePlayerProjectile.h"

namespace eng {
class Transform;
}

// A blade: it leaves the weapon toward its target (or along the last walk), cuts every monster it
// touches, bounces off the edges of the view and flies until its time is over.
class ArmorProjectile : public BasePlayerProjectile {
  public:
    // The blade leaves this far above the weapon.
    static constexpr float kRise = 0.05f;

    void Init(const ConfigProjectile* row, BaseSkill* owner) override;
    void Tick(float delta) override;
    void Destroy() override;
    // Only the first hit is reported; no hit ends the blade.
    void Damage(DamageType type) override;
    // Mirrors the flight about the unit normal k of what it met.
    void UpdateReflectDir(eng::Vec2 k);
    // Turns the blade along its flight.
    void SetArmorTranAngle();

    void ReadFields(const eng::Fields& fields) override;

    eng::Transform* armorTran = nullptr;
    eng::Vec2 v2Dir;
    float tempTime = 0;
    // Set while the blade is beyond that edge after bouncing there, so it bounces once per
    // excursion and cannot flip back and forth while still outside.
    bool isLeftReflect = false;
    bool isRightReflect = false;
    bool isBottomReflect = false;
    bool isTopReflect = false;
    float moveSpeed = 1;

  private:
    // One edge: beyond it (outside) with the latch clear, the blade bounces about the normal and
    // latches; back inside, the latch clears.
    void Edge(bool outside, bool& latch, eng::Vec2 normal);
};
