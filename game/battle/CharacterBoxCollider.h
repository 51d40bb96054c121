#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class BaseMonsterProjectile;
class Character;
class Monster;

// The character's hit box: a touched pickup is taken, a touching monster hurts the character
// (and is hurt by its own attack) at once and again every second while the contact lasts, and a
// monster projectile hurts it by the projectile's attack: once as it touches, or, for a lasting
// poison area, every second while the contact lasts.
class CharacterBoxCollider : public eng::Behaviour {
  public:
    static constexpr float kRepeatSeconds = 1;

    // From the character's step: the shared repeat timer, and the repeat once it passes a second.
    void TickContacts(float delta);
    // The monsters in contact, the first touched first.
    const std::vector<eng::Weak<Monster>>& MonsterList() const { return monsterList; }
    // The lasting monster projectiles in contact.
    const std::vector<eng::Weak<BaseMonsterProjectile>>& MonsterProjectileList() const {
        return monsterProjectileList;
    }

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

    Character* character = nullptr;
    float tempHurtTime = 0;

  private:
    bool Protected() const;
    bool Invincible() const;
    void ContactDamage(Monster& monster);
    void ProjectileDamage(BaseMonsterProjectile& projectile);
    void ApplyAllContactDamage();

    std::vector<eng::Weak<Monster>> monsterList;
    std::vector<eng::Weak<BaseMonsterProjectile>> monsterProjectileList;
};
