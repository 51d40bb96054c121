#pragma once

#include <string>
#include <string_view>

#include "game/foundation/config/ConfigTable.h"

// A battle level: the skill energy needed to rise to the next one.
struct ConfigSkillEnergy : ConfigTable<ConfigSkillEnergy> {
    static constexpr std::string_view jsonName = "ConfigSkillEnergy";

    int Id = 0;
    std::string Name;
    int Num = 0;

    static ConfigSkillEnergy FromJson(const nlohmann::json::object_t& inDict);
};
