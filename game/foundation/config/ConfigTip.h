#pragma once

#include <string>
#include <string_view>

#include "game/foundation/config/ConfigTable.h"

// A floating tip template, keyed by the TipType it serves.
struct ConfigTip : ConfigTable<ConfigTip> {
    static constexpr std::string_view jsonName = "ConfigTip";

    int Id = 0;
    std::string Name;
    int TipType = 0;
    std::string Path;

    static ConfigTip FromJson(const nlohmann::json::object_t& inDict);
};
