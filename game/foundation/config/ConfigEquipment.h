#pragma once

#include <string>
#include <string_view>

#include "game/foundation/config/ConfigTable.h"

// One equipment piece: its slot, quality, upgrade price, what merging three of it makes, and the
// skills and attribute it brings.
struct ConfigEquipment : ConfigTable<ConfigEquipment> {
    static constexpr std::string_view jsonName = "ConfigEquipment";

    int Id = 0;         // kept in the profile's worn and backpack records
    int ResId = 0;      // ConfigEquipRes row
    int EquipType = 0;  // slot: Weapon 1, Wrister 2, Ring 3, Cloth 4, Belt 5, Shoe 6
    int MaxLevel = 0;
    int UpgradeCoin = 0;
    int Quality = 0;        // White 1, Blue 2, Purple 3, Orange 4, Red 5
    int NextEquipId = 0;    // the piece merging makes; 0: none
    int SkillId = 0;        // weapons: the ConfigSkill row of the weapon's skill
    int BaseAttrId = 0;     // ConfigEquipAttr row when above 0
    std::string ExtAttrId;  // "|" list of ConfigSkill ids: the quality skills
    std::string ExtDesc;

    // Quality skill k (from 0) of ExtAttrId comes with Blue for the first and one more per quality.
    bool IsExtSkillActive(int index) const { return index >= 0 && Quality >= index + 2; }

    static ConfigEquipment FromJson(const nlohmann::json::object_t& inDict);
};
