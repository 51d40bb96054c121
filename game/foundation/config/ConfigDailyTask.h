#pragma once

#include <string>
#include <string_view>

#include "game/foundation/config/ConfigTable.h"

// A daily task. Its Id is the TaskType it counts (Login 1 ... KilledMonster 8); progress
// reports name tasks by that id, so the TaskType column itself is not read.
struct ConfigDailyTask : ConfigTable<ConfigDailyTask> {
    static constexpr std::string_view jsonName = "ConfigDailyTask";

    int Id = 0;
    std::string Name;  // localization key
    int Num = 0;       // target count
    int TaskType = 0;
    int GoType = 0;    // the screen the go button opens
    int AwardNum = 0;  // activity points
    std::string Desc;

    static ConfigDailyTask FromJson(const nlohmann::json::object_t& inDict);
};
