#pragma once

#include <string>
#include <string_view>

#include "game/foundation/config/ConfigTable.h"

// A level: its clock, map, waves, bosses and reward boxes.
struct ConfigGameLevel : ConfigTable<ConfigGameLevel> {
    static constexpr std::string_view jsonName = "ConfigGameLevel";

    int Id = 0;
    int LevelId = 0;
    int LevelTime = 0;  // minutes
    std::string Name;   // localization key
    std::string Desc;   // localization key
    int GameLevelType = 0;
    int MapId = 0;
    std::string GameLevelMonster;  // "|" list of ConfigGameLevelMonster ids
    std::string GameLevelBoss;     // "|" list of ConfigGameLevelMonster ids
    std::string LevelItemIds5;     // "|" list of ConfigItem ids
    std::string LevelItemIds10;    // "|" list of ConfigItem ids
    std::string PassLevelItemIds;  // "|" list of ConfigItem ids

    static ConfigGameLevel FromJson(const nlohmann::json::object_t& inDict);
};
