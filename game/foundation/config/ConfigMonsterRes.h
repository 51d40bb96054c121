#pragma once

#include <string>
#include <string_view>

#include "game/foundation/config/ConfigTable.h"

// A monster template; Name is its pool name, the last "/" segment of path.
struct ConfigMonsterRes : ConfigTable<ConfigMonsterRes> {
    static constexpr std::string_view jsonName = "ConfigMonsterRes";

    int Id = 0;
    std::string Name;
    std::string path;
    std::string ExtDEsc;

    static ConfigMonsterRes FromJson(const nlohmann::json::object_t& inDict);
};
