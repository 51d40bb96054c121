#pragma once

#include "engine/core/Event.h"
#include "game/combat/SkillType.h"

// The run's skill book: learned skills with their levels and summed numbers.
class SkillManager {
  public:
    static SkillManager& Instance();

    // Prepares the skill book for a battle (fresh or resumed).
    void PlayInit();
    // Clears the run's skills after settlement.
    void ResetSkillData();

    // The first, second and third numbers the run has summed for a type; 0 when it has none.
    float GetSkillDataNum(SkillType type) const;
    float GetSkillDataNum2(SkillType type) const;
    float GetSkillDataNum3(SkillType type) const;
    // Takes a skill out of the run (the automatic revive, once used).
    void RemoveSkillData(SkillType type);

    // Raised with the type and its first number when a skill is added to the run.
    eng::Event<SkillType, float> onSkillChanged;
};
