#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/combat/BaseGameObject.h"
#include "game/foundation/profile/SkillType.h"

class BaseProjectile;
struct ConfigSkill;

// A skill of the character, a monster or the battle: a plain object that its controller makes on
// the first play, plays with a row for an owner, ticks every battle step and stops. It is an
// eng::Object so that a routine on the battle's shared host can name it as its owner and end with
// it.
//
// States: created (both flags clear), playing (isStartSkill; the cycling skills tell their active
// phase from the cool-down by isPlaying), stopped (both flags clear again).
class BaseSkill : public eng::Object {
  public:
    virtual void Tick(float delta);
    // Keeps the row and the owner; a skill in its active phase is stopped first (the subclass's
    // stop already sees the new row); then it plays with the row's active time and cool-down.
    virtual void PlaySkill(const ConfigSkill& config, BaseGameObject* owner);
    virtual void StopSkill();
    // The point a starting projectile aims at; the zero point for none.
    virtual eng::Vec2 FindEnemyPos(BaseProjectile& projectile);
    // One of the skill's projectiles has burst (a fire bomb); nothing for most skills.
    virtual void ProjectileDamage(BaseProjectile& /*projectile*/) {}

    BaseGameObject* Owner() const { return baseGameObject.Get(); }

    // Set by the controller that made it; never changed.
    SkillType skillType = SkillType::None;
    // The row last played.
    const ConfigSkill* configSkill = nullptr;
    float duration = 0;
    float cdTime = 0;
    bool isPlaying = false;
    bool isStartSkill = false;
    // Whom the skill acts for: its controller's owner, or the target the play named.
    eng::Weak<BaseGameObject> baseGameObject;
};
