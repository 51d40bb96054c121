#pragma once

#include <string>
#include <string_view>

#include "game/foundation/config/ConfigTable.h"

// A level's camera, keyed by the level id: follow bounds and starting size.
struct ConfigCamera : ConfigTable<ConfigCamera> {
    static constexpr std::string_view jsonName = "ConfigCamera";

    int Id = 0;
    int GameLevelId = 0;
    float GameTime = 0.0f;
    std::string Name;
    float minX = 0.0f;
    float maxX = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;
    float InitSize = 0.0f;

    static ConfigCamera FromJson(const nlohmann::json::object_t& inDict);
};
