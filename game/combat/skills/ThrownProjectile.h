#pragma once

#include <string>

#include "engine/core/Math.h"
#include "game/combat/skills/BasePlayerProjectile.h"

namespace eng {
class SkeletonComponent;
}

// A projectile that leaves the character's skill point toward a point, or along the walk when it
// has none, turned the way it flies, and flies straight at the row's MoveSpeed until its
// MoveTime is over; then it bursts where it is (Damage). A point nearer than one unit gives a
// direction shorter than one, so such a projectile flies slower in proportion.
class ThrownProjectile : public BasePlayerProjectile {
  public:
    void Tick(float delta) override;

    void ReadFields(const eng::Fields& fields) override;

    eng::SkeletonComponent* skeleton = nullptr;
    // Seconds of flight.
    float tempTime = 0;
    eng::Vec2 v2Dir;

  protected:
    // Places it at the skill point and sets it flying, toward target when there is one.
    void Launch(const eng::Vec2* target);
    // Plays the burst once; its length, or withoutModel when there is no skeleton.
    float PlayBurst(float withoutModel);
    // The end of the use, once the burst has played.
    void DestroyLater(float seconds);
};
