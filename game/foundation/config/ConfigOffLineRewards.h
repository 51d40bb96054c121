#pragma once

#include <string>
#include <string_view>

#include "game/foundation/config/ConfigTable.h"

// What time away earns; only row 1 is used. Base item i grows by UpgradeNums[i] per main level
// above the first.
struct ConfigOffLineRewards : ConfigTable<ConfigOffLineRewards> {
    static constexpr std::string_view jsonName = "ConfigOffLineRewards";

    int Id = 0;
    std::string Name;
    std::string BaseItemIds;    // "|" list of ConfigItem ids
    std::string UpgradeNums;    // "|" list, in the order of BaseItemIds
    std::string RandomItemIds;  // "|" list of ConfigItem ids
    std::string Probs;          // "|" list of floats, in the order of RandomItemIds
    std::string Desc;

    static ConfigOffLineRewards FromJson(const nlohmann::json::object_t& inDict);
};
