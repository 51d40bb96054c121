#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Character;
class Monster;

// The character's hit box: a touched pickup is taken, a touching monster hurts the character
// (and is hurt by its own attack) at once and again every second while the contact lasts. Monster
// projectiles join with the projectiles.
class CharacterBoxCollider : public eng::Behaviour {
  public:
    static constexpr float kRepeatSeconds = 1;

    // From the character's step: the shared repeat timer, and the repeat once it passes a second.
    void TickContacts(float delta);
    // The monsters in contact, the first touched first.
    const std::vector<eng::Weak<Monster>>& MonsterList() const { return monsterList; }

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

    Character* character = nullptr;
    float tempHurtTime = 0;

  private:
    bool Protected() const;
    bool Invincible() const;
    void ContactDamage(Monster& monster);
    void ApplyAllContactDamage();

    std::vector<eng::Weak<Monster>> monsterList;
};
