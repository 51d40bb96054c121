#pragma once

#include <string>
#include <string_view>

#include "game/foundation/config/ConfigTable.h"

// The player level that opens a home feature; the row id is the feature's UnlockType.
struct ConfigUnlock : ConfigTable<ConfigUnlock> {
    static constexpr std::string_view jsonName = "ConfigUnlock";

    int Id = 0;
    int PlyaerLevel = 0;
    int LimitType = 0;
    std::string ExtDesc;

    static ConfigUnlock FromJson(const nlohmann::json::object_t& inDict);
};
