#pragma once

#include <string_view>

#include "game/foundation/config/ConfigTable.h"

// The chain of character attribute upgrades, bought one step after the other in Id order.
struct ConfigCharacterAttr : ConfigTable<ConfigCharacterAttr> {
    static constexpr std::string_view jsonName = "ConfigCharacterAttr";

    int Id = 0;
    int AttrType = 0;  // PlayerAttrType
    float Value = 0.0f;
    int level = 0;  // the player level the step belongs to and needs
    int coins = 0;

    // The step after currentStepId (0: none bought yet); null when the chain is done.
    static const ConfigCharacterAttr* NextStep(int currentStepId) { return GetByKey(currentStepId + 1); }

    static ConfigCharacterAttr FromJson(const nlohmann::json::object_t& inDict);
};
