#pragma once

#include <string>
#include <string_view>

#include "game/foundation/config/ConfigTable.h"

// The player level from which a guide hand shows; the row id is the GuideType.
struct ConfigGuide : ConfigTable<ConfigGuide> {
    static constexpr std::string_view jsonName = "ConfigGuide";

    int Id = 0;
    int PlyaerLevel = 0;
    int LimitType = 0;
    std::string ExtDesc;

    static ConfigGuide FromJson(const nlohmann::json::object_t& inDict);
};
