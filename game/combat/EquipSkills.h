#pragma once

#include <vector>

// What the worn equipment brings to the run's skills. The equipment rules install themselves on
// the skill book (SkillManager::SetEquipSkills), which they build on; until then nothing is worn:
// the weapon skill is the broadsword and no equipment plays a skill.
class EquipSkills {
  public:
    // The skill id of the worn weapon's row; 0 or less when the row is missing or names none.
    virtual int WeaponSkillId() const = 0;
    // The ids of the active skills the worn pieces play at run start, in order.
    virtual std::vector<int> EquipActiveSkillList() const = 0;

  protected:
    ~EquipSkills() = default;
};
