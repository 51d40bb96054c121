/*
 * Declares the projectile row; its lookups and lazy loading come from ConfigTable.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/foundation/config/ConfigTable.h"

// A projectile: its template, flight, lifetime and damage factor.
struct ConfigProjectile : ConfigTable<ConfigProjectile> {
    static constexpr std::string_view jsonName = "ConfigProjectile";

    // Unique within the table: a second row with the same Id makes the load throw.
    int Id = 0;
    std::string Name;
    float MoveSpeed = 0.0f;
    float MoveTime = 0.0f;
    std::string Path;
    float Attack = 0.0f;
    float HitTime = 0.0f;
    std::string ExtDesc;

    static ConfigProjectile FromJson(const nlohmann::json::object_t& inDict);
};
