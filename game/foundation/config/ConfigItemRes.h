#pragma once

#include <string>
#include <string_view>

#include "game/foundation/config/ConfigTable.h"

// An item's look: name key, pickup template and icon.
struct ConfigItemRes : ConfigTable<ConfigItemRes> {
    static constexpr std::string_view jsonName = "ConfigItemRes";

    int Id = 0;
    std::string Name;  // localization key
    std::string Desc;
    std::string Path;
    std::string IconName;
    std::string ExtDesc;

    static ConfigItemRes FromJson(const nlohmann::json::object_t& inDict);
};
