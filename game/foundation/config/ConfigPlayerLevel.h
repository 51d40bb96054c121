#pragma once

#include <string>
#include <string_view>

#include "game/foundation/config/ConfigTable.h"

// A player level: experience to the next level and the items granted on reaching it.
struct ConfigPlayerLevel : ConfigTable<ConfigPlayerLevel> {
    static constexpr std::string_view jsonName = "ConfigPlayerLevel";

    int Id = 0;
    int EXP = 0;
    std::string ItemIds;  // "|" list of ConfigItem ids; "0": none

    static ConfigPlayerLevel FromJson(const nlohmann::json::object_t& inDict);
};
