#pragma once

#include "engine/core/Object.h"
#include "game/combat/skills/VolleySkill.h"

namespace eng {
class GameObject;
}

// Flying disks: for each active phase a ring of Num(FlyingDiskSkill) disks circles the
// character's skill point at radius 1, counter-clockwise at 200 degrees a second, the first disk
// starting from angle 0; the ring goes at the phase's end. Every step places the disks anew
// around where the skill point is then, so the ring follows the character.
class FlyingDiskSkill : public VolleySkill {
  public:
    static constexpr float kDegreesPerSecond = 200;
    static constexpr float kFrisbeeVolume = 1;

    // Also takes the character's skill point.
    void PlaySkill(const ConfigSkill& row, BaseGameObject* owner) override;

    // Where disk i of a ring of k stands after t seconds of the phase, around p.
    static eng::Vec2 OrbitPoint(eng::Vec2 p, float t, std::size_t k, std::size_t i);

    // The object of the character's skill point.
    eng::Weak<eng::GameObject> skillTran;

  protected:
    VolleyLogs Logs() const override {
        return {.phaseOver = "FlyingDiskSkill cd isPlaying", .coolDownOver = "FlyingDiskSkill cd ok"};
    }
    // The ring: no routine, no target.
    void StartVolley() override;
    // The orbit step; the disks themselves do nothing on a tick.
    void TickVolley(float delta) override;

  private:
    eng::Vec2 Centre() const;
};
