#pragma once

#include <string>
#include <string_view>

#include "game/foundation/config/ConfigTable.h"

// The attribute an equipment piece raises and how it grows with the piece's level.
struct ConfigEquipAttr : ConfigTable<ConfigEquipAttr> {
    static constexpr std::string_view jsonName = "ConfigEquipAttr";

    int Id = 0;
    int EquipAttrType = 0;    // PlayerAttrType
    float Num = 0.0f;         // at level 1
    float UpgradeNum = 0.0f;  // per level above 1
    std::string Beizhu;

    float ValueAt(int level) const { return Num + UpgradeNum * static_cast<float>(level - 1); }

    static ConfigEquipAttr FromJson(const nlohmann::json::object_t& inDict);
};
