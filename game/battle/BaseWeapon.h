#pragma once

#include "engine/core/Component.h"

class Character;
namespace eng {
class Transform;
}

// Stand-in until the weapon skills are built: the behaviour a weapon template carries, with the
// calls the character makes on it.
class BaseWeapon : public eng::Behaviour {
  public:
    virtual void Init(Character& character) { owner = &character; }
    // Swings the weapon (the weapon skills aim and call this).
    virtual void PlaySkill() {}

    Character* owner = nullptr;
};
