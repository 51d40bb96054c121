#pragma once

#include "engine/core/Object.h"
#include "game/combat/BaseProjectile.h"

class Monster;

// A projectile of a monster's skill. It hurts nothing itself: the character's hit box, which it
// touches, takes its HurtNum and tells it (Damage(Player)); so it lives beside the hit box.
class BaseMonsterProjectile : public BaseProjectile {
  public:
    // Also takes the skill's owner as its monster, when the owner is one.
    void Init(const ConfigProjectile* row, BaseSkill* owner) override;
    // The row's attack factor times the monster row's attack, truncated; 0 without a monster.
    virtual int HurtNum();

    eng::Weak<Monster> monster;
};
