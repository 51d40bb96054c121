#pragma once

#include "game/battle/BaseWeapon.h"

namespace eng {
class TweenRotation;
}

// The sword the character holds: every wave that leaves it swings the blade through 60 degrees,
// and the blade is put straight again once the swing's tween has run.
class BroadswordWeapon : public BaseWeapon {
  public:
    static constexpr float kSwingDegrees = 60;

    void PlaySkill() override;
    void StopPlaySkill();

    void ReadFields(const eng::Fields& fields) override;

    eng::TweenRotation* tweenRotation = nullptr;
};
