#pragma once

#include <string>
#include <string_view>

#include "game/foundation/config/ConfigTable.h"

// A wave entry: which monster spawns when, how many, how often and from where.
struct ConfigGameLevelMonster : ConfigTable<ConfigGameLevelMonster> {
    static constexpr std::string_view jsonName = "ConfigGameLevelMonster";

    int Id = 0;
    int MonsterId = 0;
    float MonsterTime = 0.0f;
    float StopTime = 0.0f;
    int MonsterNum = 0;
    float Frequency = 0.0f;
    int EnterType = 0;
    int IsFollowPlayer = 0;
    int TipType = 0;
    int CameraSizeId = 0;
    std::string GamelevelDesc;

    static ConfigGameLevelMonster FromJson(const nlohmann::json::object_t& inDict);
};
