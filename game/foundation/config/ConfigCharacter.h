/*
 * Declares the row type for a character's starting figures and paths, handing itself to
 * ConfigTable as the row type.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/foundation/config/ConfigTable.h"

// A playable character's base attributes.
struct ConfigCharacter : ConfigTable<ConfigCharacter> {
    // Put into the path pattern of ConfigBase, this gives "Configs/ConfigCharacter".
    static constexpr std::string_view jsonName = "ConfigCharacter";

    int Id = 0;
    std::string Name;
    int Attack = 0;
    float CriticalHitRate = 0.0f;
    float CriticalHitProb = 0.0f;
    int Life = 0;
    float MoveSpeed = 0.0f;
    float Magnet = 0.0f;
    std::string UIPath;
    std::string Path;

    static ConfigCharacter FromJson(const nlohmann::json::object_t& inDict);
};
