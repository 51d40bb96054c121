#pragma once

#include <string>
#include <string_view>

#include "game/foundation/config/ConfigTable.h"

// The name and icon of one character attribute, keyed by its PlayerAttrType value.
struct ConfigAttrType : ConfigTable<ConfigAttrType> {
    static constexpr std::string_view jsonName = "ConfigAttrType";

    int Id = 0;
    std::string Name;  // localization key; also the attribute's icon name
    std::string Desc;

    static ConfigAttrType FromJson(const nlohmann::json::object_t& inDict);
};
