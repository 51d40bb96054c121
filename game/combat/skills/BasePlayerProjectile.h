#pragma once

#include "engine/core/Math.h"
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
    // A shot from the character's bullet root: along the last walk, or, while the player stands
    // still, toward the target the volley skill gives it; the weapon turns that way and the shot
    // is placed at the root, turned along its flight.
    void AimFromBulletRoot(BaseSkill* owner, eng::Vec2& v2Dir);
    // One step of a straight flight along `direction` at the row's speed, `flown` counting its
    // time; once the projectile's duration is over, the end of the flight counts as a hit there
    // (Damage with no type) and the projectile does not move.
    void FlyStraight(float delta, float& flown, eng::Vec2 direction);
    // What the skill adds to the row's attack factor; none for a plain projectile.
    virtual float AttackBonus() const { return 0; }
    // Whether a touch hurts now: while it flies, for a plain projectile.
    virtual bool Hurts() const { return isPlaying; }
};
