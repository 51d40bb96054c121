#pragma once

#include <string>
#include <string_view>

#include "game/foundation/config/ConfigTable.h"

// A monster kind: its template, strength, speed, skills and drops.
struct ConfigMonster : ConfigTable<ConfigMonster> {
    static constexpr std::string_view jsonName = "ConfigMonster";

    int Id = 0;
    std::string ExtDesc;
    int ResId = 0;
    int Attack = 0;
    int Life = 0;
    float moveXSpeed = 0.0f;
    float moveYSpeed = 0.0f;
    std::string SkillId;       // "|" list of ConfigSkill ids
    std::string DeadSkillIds;  // "|" list of ConfigSkill ids; "0": none
    std::string ItemId;        // "|" list of ConfigItem ids (drop slots)
    std::string DropItemRate;  // "|" list of floats, one per drop slot
    int MonsterType = 0;

    static ConfigMonster FromJson(const nlohmann::json::object_t& inDict);
};
