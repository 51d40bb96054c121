#pragma once

#include "game/foundation/profile/SkillNumbers.h"
#include "game/foundation/profile/SkillType.h"

// Stand-in until the skill book lands: it holds no skills, every number is 0 and PlayInit and
// ResetSkillData do nothing. It will be the run's skill book: learned skills with their levels
// and summed numbers, saved with the profile. Created on first use, it installs itself as the
// skill numbers the profile's combat values read.
class SkillManager final : public SkillNumbers {
  public:
    static SkillManager& Instance();

    // Called at the start of a battle (fresh or resumed).
    void PlayInit();
    // Will clear the run's skills after settlement.
    void ResetSkillData();

    // The first, second and third numbers the run has summed for a type; 0 when it has none.
    float GetSkillDataNum(SkillType type) const override;
    float GetSkillDataNum2(SkillType type) const;
    float GetSkillDataNum3(SkillType type) const;

  private:
    SkillManager();
    ~SkillManager();
};
