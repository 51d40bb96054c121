#pragma once

#include <string_view>

#include "game/foundation/config/ConfigTable.h"

// A camera zoom step that a wave entry applies.
struct ConfigCameraSize : ConfigTable<ConfigCameraSize> {
    static constexpr std::string_view jsonName = "ConfigCameraSize";

    int Id = 0;
    float Size = 0.0f;

    static ConfigCameraSize FromJson(const nlohmann::json::object_t& inDict);
};
