#pragma once

#include <string>
#include <string_view>

#include "game/foundation/config/ConfigTable.h"

// A learnable skill line of the skill book: the skill ids of its levels in order.
struct ConfigLearnSkill : ConfigTable<ConfigLearnSkill> {
    static constexpr std::string_view jsonName = "ConfigLearnSkill";

    int Id = 0;
    std::string SkillIds;  // "|" list of ConfigSkill ids, level 1 first
    int SkillType = 0;
    int BigSkillType = 0;
    std::string Ext;

    static ConfigLearnSkill FromJson(const nlohmann::json::object_t& inDict);
};
