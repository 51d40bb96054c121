#pragma once

#include <string>

// The equipment rules: worn pieces, upgrades, and the skills and attributes they bring to a run.
class EquipManager {
  public:
    static EquipManager& Instance();

    // Rebuilds the equipment skills of the run.
    void Init();
    // Refreshes the attribute and skill numbers the worn pieces give.
    void UpdateEquipAttrSkillData();
    // The template path of the worn weapon; empty while the equipment rows do not exist.
    std::string WeaponPrefabPath() const;
};
