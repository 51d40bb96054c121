#pragma once

#include <string>
#include <string_view>

#include "game/foundation/config/ConfigTable.h"

// A map: its block template, tiling mode and block and walk sizes in pixels.
struct ConfigMap : ConfigTable<ConfigMap> {
    static constexpr std::string_view jsonName = "ConfigMap";

    int Id = 0;
    std::string Name;
    int MapType = 0;
    int width = 0;
    int WalkWidth = 0;
    int height = 0;
    int WalkHeight = 0;
    std::string path;

    static ConfigMap FromJson(const nlohmann::json::object_t& inDict);
};
