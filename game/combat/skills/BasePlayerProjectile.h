#pragma once

#include "engine/core/Object.h"
#include "game/combat/BaseProjectile.h"

class Character;
class Monster;

// A projectile of the character's skills: touching a monster hurts it (with the critical roll)
// and tells the projectile it hit; touching a crate opens it; other pickups are let be.
class BasePlayerProjectile : public BaseProjectile {
  public:
    // Also takes the skill's owner as the character it flies for.
    void Init(const ConfigProjectile* row, BaseSkill* owner) override;
    virtual void ApplyDamage(Monster& monster);
    // (row attack + the skill's bonus) × the player's attack, truncated toward zero.
    virtual int HurtNum();
    // How long a hit of it stuns the monster: the row's HitTime.
    virtual float HitTime() const;

    void OnTriggerEnter2D(eng::Collider2D& other) override;

    eng::Weak<Character> character;

  protected:
    // What the skill adds to the row's attack factor; none for a plain projectile.
    virtual float AttackBonus() const { return 0; }
    // Whether a touch hurts now: while it flies, for a plain projectile.
    virtual bool Hurts() const { return isPlaying; }
};
