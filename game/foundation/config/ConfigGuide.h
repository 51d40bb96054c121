#pragma once

#include <string>
#include <string_view>

#include "game/foundation/config/ConfigTable.h"

// A tutorial step, keyed by its guide type (GamePlayBtn 1, CharacterAttrBtn 2): shown from its
// player level until the player has done it. A step without a row is never shown.
struct ConfigGuide : ConfigTable<ConfigGuide> {
    static constexpr std::string_view jsonName = "ConfigGuide";

    int Id = 0;
    int PlyaerLevel = 0;  // spelled as the table spells it
    int LimitType = 0;
    std::string ExtDesc;

    static ConfigGuide FromJson(const nlohmann::json::object_t& inDict);
};
