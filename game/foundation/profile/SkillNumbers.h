#pragma once

#include "game/foundation/profile/SkillType.h"

// The run's skill numbers as the profile's combat values read them. The skill book installs
// itself (PlayerInfo::SetSkillNumbers) when it is created, so the profile needs nothing of the
// combat code; before that no skill has been learned and every number is 0.
class SkillNumbers {
  public:
    // The first number the run has summed for a type; 0 when it has none.
    virtual float GetSkillDataNum(SkillType type) const = 0;

  protected:
    ~SkillNumbers() = default;
};
