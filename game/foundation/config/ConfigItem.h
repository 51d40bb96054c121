#pragma once

#include <string>
#include <string_view>

#include "game/foundation/config/ConfigTable.h"

// An item: pickup, reward or shop good, granted as its ItemType, Num and ResId.
struct ConfigItem : ConfigTable<ConfigItem> {
    static constexpr std::string_view jsonName = "ConfigItem";

    int Id = 0;
    int Num = 0;
    int ItemType = 0;
    int ResId = 0;
    std::string ExtDesc;

    static ConfigItem FromJson(const nlohmann::json::object_t& inDict);
};
