#pragma once

#include "game/combat/BaseProjectile.h"
#include "game/combat/BaseSkill.h"

struct ConfigProjectile;

// The aura: one lasting field on the character from the play until the skill stops, sized by the
// book's first value of the aura. It has no phases; the row's Duration and CDTime do nothing.
class FusheSkill : public BaseSkill {
  public:
    void PlaySkill(const ConfigSkill& row, BaseGameObject* owner) override;
    void Tick(float delta) override;
    void StopSkill() override;

    float tempTime = 0;
    ProjectileUse baseProjectile;
    const ConfigProjectile* configProjectile = nullptr;
};
