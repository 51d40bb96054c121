#pragma once

#include "engine/core/Math.h"
#include "game/combat/skills/VolleySkill.h"

// The default weapon skill: volleys of sword waves toward the monsters. The whole volley aims at
// one point, chosen by the volley target rule when the volley starts.
class BroadswordSkill : public VolleySkill {
  public:
    static constexpr float kFireInterval = 0.2f;
    static constexpr float kVolume = 0.6f;

    // The volley's point; the zero point when the volley found no monster.
    eng::Vec2 FindEnemyPos(BaseProjectile& projectile) override;

    eng::Vec2 monsterPos;

  protected:
    float FireInterval() const override { return kFireInterval; }
    FireSound Sound() const override { return {AudioType::Broad, kVolume}; }
    void OnVolleyStart() override;
};
