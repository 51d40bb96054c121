#pragma once

#include <array>
#include <map>

#include "engine/core/Event.h"
#include "game/foundation/profile/SkillNumbers.h"
#include "game/foundation/profile/SkillType.h"

// Stand-in until the skill book lands: it only keeps the summed numbers that callers set, and
// PlayInit does nothing. It will be the run's skill book: learned skills with their levels and
// summed numbers, saved with the profile. Created on first use, it installs itself as the skill
// numbers the profile's combat values read.
class SkillManager final : public SkillNumbers {
  public:
    static SkillManager& Instance();

    // Called at the start of a battle (fresh or resumed).
    void PlayInit();
    // Clears the run's skills after settlement.
    void ResetSkillData();

    // The first, second and third numbers the run has summed for a type; 0 when it has none.
    float GetSkillDataNum(SkillType type) const override;
    float GetSkillDataNum2(SkillType type) const;
    float GetSkillDataNum3(SkillType type) const;
    // Takes a skill out of the run (the automatic revive, once used).
    void RemoveSkillData(SkillType type);

    // Sets the three summed numbers of a type, as learning a skill will; zeros take it out.
    void SetSkillDataNum(SkillType type, float num, float num2 = 0, float num3 = 0);

    // Raised with the type and its first number when a skill is added to the run.
    eng::Event<SkillType, float> onSkillChanged;

  private:
    SkillManager();
    ~SkillManager();

    float Number(SkillType type, std::size_t index) const;

    std::map<SkillType, std::array<float, 3>> numbers_;
};
