#pragma once

#include <string>
#include <string_view>

#include "game/foundation/config/ConfigTable.h"

// A daily activity box: opens once the day's activity points reach Num.
struct ConfigDailyTaskBox : ConfigTable<ConfigDailyTaskBox> {
    static constexpr std::string_view jsonName = "ConfigDailyTaskBox";

    int Id = 0;
    std::string Name;
    int Num = 0;
    std::string ItemIds;  // "|" list of ConfigItem ids
    std::string Desc;

    static ConfigDailyTaskBox FromJson(const nlohmann::json::object_t& inDict);
};
