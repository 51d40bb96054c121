#pragma once

#include <string>
#include <string_view>

#include "game/foundation/config/ConfigTable.h"

// A sign-in reward: a day of the cycle (SignType 1) or a total of days signed (SignType 2).
struct ConfigSigned : ConfigTable<ConfigSigned> {
    static constexpr std::string_view jsonName = "ConfigSigned";

    int Id = 0;
    std::string Name;
    int SignType = 0;
    std::string ItemIds;  // "|" list of ConfigItem ids
    std::string Desc;

    static ConfigSigned FromJson(const nlohmann::json::object_t& inDict);
};
