#pragma once

#include "game/combat/skills/VolleySkill.h"

// An active skill: volleys of blades sent one after another, each toward the nearest suitable
// monster on any side, bouncing between the edges of the view.
class ArmorSkill : public VolleySkill {
  public:
    static constexpr float kFireInterval = 0.3f;
    static constexpr float kVolume = 1;

    Monster* FindEnemy(BaseProjectile& projectile) override;

  protected:
    float FireInterval() const override { return kFireInterval; }
    FireSound Sound() const override { return {AudioType::Armor, kVolume}; }
    VolleyLogs Logs() const override {
        return {.phaseOver = "ArmorSkill cd isPlaying",
                .coolDownOver = "ArmorSkill cd ok",
                .spawnedCount = false,
                .eachShot = false};
    }
};
