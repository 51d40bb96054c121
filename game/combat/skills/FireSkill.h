#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/combat/skills/VolleySkill.h"

// Fire bombs: each volley throws a ring of Num(FireSkill) bombs around the character, one every
// tenth of a second; where each bursts a fire area burns until the active phase ends. The
// ProjectileIds cell names the bomb, then the fire area. Bombs and areas of a phase all go at
// its end, so a bomb still in flight then lights nothing.
class FireSkill : public VolleySkill {
  public:
    static constexpr float kThrowInterval = 0.1f;
    static constexpr float kMolotovVolume = 0.3f;

    // A bomb burst: a fire area where it was.
    void ProjectileDamage(BaseProjectile& bomb) override;

    // Where bomb i of a ring of m is thrown: on the circle of radius 1 around the character's
    // point c, at startAngle + (360 / m, whole degrees) × i, shifted by (0.1, 0.1).
    static eng::Vec2 AimPoint(eng::Vec2 c, int startAngle, std::size_t m, std::size_t i);

    // The fire areas of the current active phase, in the order they were lit.
    std::vector<ProjectileUse> fireProjectileList;
    const ConfigProjectile* configProjectile2 = nullptr;

  protected:
    void ReadProjectiles(const ConfigSkill& row) override;
    VolleyLogs Logs() const override {
        return {.phaseOver = "FireSkill cd isPlaying", .coolDownOver = "FireSkill cd ok"};
    }
    void StartVolley() override;
    void EndVolley() override;
    void TickVolley(float delta) override;

  private:
    eng::Routine ThrowBombs();
};
