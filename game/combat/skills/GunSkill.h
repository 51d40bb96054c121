#pragma once

#include "game/combat/skills/VolleySkill.h"

// A weapon skill: volleys of bullets, each aimed on its own when it fires, so one volley spreads
// over the nearby monsters.
class GunSkill : public VolleySkill {
  public:
    static constexpr float kFireInterval = 0.19f;
    static constexpr float kVolume = 1;

    Monster* FindEnemy(BaseProjectile& projectile) override;

  protected:
    float FireInterval() const override { return kFireInterval; }
    FireSound Sound() const override { return {AudioType::Gun, kVolume}; }
    VolleyLogs Logs() const override { return {.spawnedCount = false}; }
};
