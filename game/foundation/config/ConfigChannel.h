#pragma once

#include <string>
#include <string_view>

#include "game/foundation/config/ConfigTable.h"

// What one distribution channel offers, keyed by the channel id the host reports.
struct ConfigChannel : ConfigTable<ConfigChannel> {
    static constexpr std::string_view jsonName = "ConfigChannel";

    int Id = 0;
    std::string Name;
    // The channel's store page of the game; the rating prompt is offered only when there is one.
    std::string RateUrl;
    int MoreGames = 0;
    int ShowShare = 0;
    int showLeadboard = 0;
    int ShowPrivacy = 0;

    static ConfigChannel FromJson(const nlohmann::json::object_t& inDict);
};
