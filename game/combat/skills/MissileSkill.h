#pragma once

#include "engine/core/Routine.h"
#include "game/combat/skills/VolleySkill.h"

// Missiles: each volley fires Num(MissileSkill) missiles, the first spawned first and then one
// every half second, each at a monster near the character (or at an elite or boss anywhere).
// The ProjectileIds cell is a "|" list whose first id is the missile. A volley's missiles wait
// in sight, unfired, until their turn.
class MissileSkill : public VolleySkill {
  public:
    static constexpr float kFireInterval = 0.5f;
    static constexpr float kTargetRange = 3;

    // The missile target rule: walking the live monsters from the last to the first, the first
    // one nearer than 3 to the character that this volley has not chosen yet, or the first elite
    // or boss wherever it is and however often chosen. No sorting: the later spawned win. The
    // one found is remembered for the volley; null when there is none.
    Monster* FindEnemy();

  protected:
    void ReadProjectiles(const ConfigSkill& row) override;
    void StartVolley() override;

  private:
    eng::Routine FireMissiles(int n);
};
