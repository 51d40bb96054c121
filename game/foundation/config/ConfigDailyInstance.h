#pragma once

#include <string>
#include <string_view>

#include "game/foundation/config/ConfigTable.h"

// A daily instance: it plays the level of its GameLevelType whose LevelId is the player's highest
// main level.
struct ConfigDailyInstance : ConfigTable<ConfigDailyInstance> {
    static constexpr std::string_view jsonName = "ConfigDailyInstance";

    int Id = 0;
    std::string Name;   // localization key
    std::string Desc;   // localization key
    int PlayTimes = 0;  // plays per day
    int GameLevelType = 0;
    std::string ExtDesc;

    static ConfigDailyInstance FromJson(const nlohmann::json::object_t& inDict);
};
