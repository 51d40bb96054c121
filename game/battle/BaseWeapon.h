#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Character;
namespace eng {
class Transform;
}

// The behaviour of the character's weapon object: where projectiles leave it for each facing,
// and the swing the weapon skills start when they fire.
class BaseWeapon : public eng::Behaviour {
  public:
    // When the character builds its weapon: the owner and the weapon's resting place.
    virtual void Init(Character& owner);
    // Swings the weapon: back to its resting place first.
    virtual void PlaySkill();

    // Where projectiles start while the character faces that way; null when the template has none.
    eng::Transform* BulletRoot() const;

    void ReadFields(const eng::Fields& fields) override;

    eng::Transform* bulletLeftRoot = nullptr;
    eng::Transform* bulletRightRoot = nullptr;
    Character* character = nullptr;
    eng::Vec3 initPos;
};
