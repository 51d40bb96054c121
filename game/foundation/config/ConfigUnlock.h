#pragma once

#include <string>
#include <string_view>

#include "game/foundation/config/ConfigTable.h"

// The player level from which a home feature opens; keyed by the feature's unlock type
// (EquipBtn 1 ... ImageBtn 8). A feature without a row stays locked.
struct ConfigUnlock : ConfigTable<ConfigUnlock> {
    static constexpr std::string_view jsonName = "ConfigUnlock";

    int Id = 0;
    int PlyaerLevel = 0;  // spelled as the table spells it
    std::string ExtDesc;

    static ConfigUnlock FromJson(const nlohmann::json::object_t& inDict);
};
