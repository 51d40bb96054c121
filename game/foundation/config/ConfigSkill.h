#pragma once

#include <string>
#include <string_view>

#include "game/foundation/config/ConfigTable.h"

// One level of a skill of the player, the equipment, a pickup or a monster.
struct ConfigSkill : ConfigTable<ConfigSkill> {
    static constexpr std::string_view jsonName = "ConfigSkill";

    int Id = 0;
    std::string Name;  // localization key
    std::string DESC;  // localization key
    int SkillType = 0;
    int BigSkillType = 0;
    std::string Num;  // a number or "|" list of numbers
    float Duration = 0.0f;
    float CDTime = 0.0f;
    std::string ExtDesc;
    std::string ProjectileIds;  // "|" list of ConfigProjectile ids
    int StateType = 0;
    std::string IconName;
    int EffectId = 0;

    static ConfigSkill FromJson(const nlohmann::json::object_t& inDict);
};
