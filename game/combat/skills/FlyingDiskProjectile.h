#pragma once

#include "game/combat/skills/BasePlayerProjectile.h"

// A flying disk: its skill moves it round the character and takes it back; it cuts every monster
// it touches, once per touch, and no hit ends it.
class FlyingDiskProjectile : public BasePlayerProjectile {
  public:
    // A hit changes nothing.
    void Damage(DamageType /*type*/) override {}
    void Destroy() override;
    // The row's HitTime, lengthened by the book's third value of the disks.
    float HitTime() const override;

  protected:
    // The disk's learned damage: the book's second value of the disks.
    float AttackBonus() const override;
};
