#pragma once

#include <string>
#include <string_view>

#include "game/foundation/config/ConfigTable.h"

// How an equipment piece looks and reads.
struct ConfigEquipRes : ConfigTable<ConfigEquipRes> {
    static constexpr std::string_view jsonName = "ConfigEquipRes";

    int Id = 0;
    std::string Name;        // localization key; also the icon in the equipment atlas
    std::string Desc;        // localization key
    std::string PrefabPath;  // the weapon template the character wears

    static ConfigEquipRes FromJson(const nlohmann::json::object_t& inDict);
};
