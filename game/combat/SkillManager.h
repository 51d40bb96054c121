#pragma once

#include <array>
#include <map>

#include "engine/core/Event.h"
#include "game/combat/SkillType.h"

// Stand-in until the skill book is built: the summed numbers of the run's skills by type, with
// the calls the battle makes on it.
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

    // Sets the three summed numbers of a type, as learning a skill will; zeros take it out.
    void SetSkillDataNum(SkillType type, float num, float num2 = 0, float num3 = 0);

    // Raised with the type and its first number when a skill is added to the run.
    eng::Event<SkillType, float> onSkillChanged;

  private:
    float Number(SkillType type, std::size_t index) const;

    std::map<SkillType, std::array<float, 3>> numbers_;
};
