/*
 * Declares the row type that links an effect's id to the path of its template.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/foundation/config/ConfigTable.h"

// A visual effect template.
struct ConfigEffect : ConfigTable<ConfigEffect> {
    static constexpr std::string_view jsonName = "ConfigEffect";

    int Id = 0;
    std::string Name;
    std::string Path;

    static ConfigEffect FromJson(const nlohmann::json::object_t& inDict);
};
