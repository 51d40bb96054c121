#pragma once

#include "game/combat/skills/VolleySkill.h"

// A weapon skill: volleys of flames that ride on the weapon, each aimed on its own when it fires.
// The book's numbers give the flames per volley, their length and their attack bonus.
class FireGunSkill : public VolleySkill {
  public:
    static constexpr float kVolume = 0.6f;

    Monster* FindEnemy(BaseProjectile& projectile) override;

    float delayShotTime = 0.2f;

  protected:
    float FireInterval() const override { return delayShotTime; }
    FireSound Sound() const override { return {AudioType::FireGun, kVolume}; }
    VolleyLogs Logs() const override { return {.volleySize = "MissileSkill num:"}; }
    // The flame is carried along with the weapon.
    void OnShot(BaseProjectile& projectile) override;
};
