#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/config/ConfigTable.h"

// One tier of a shop box: its chance and the items one of which it gives.
struct ConfigShopBox : ConfigTable<ConfigShopBox> {
    static constexpr std::string_view jsonName = "ConfigShopBox";

    int Id = 0;
    std::string Name;     // localization key
    float Num = 0.0f;     // the tier's probability
    std::string ItemIds;  // "|" list of ConfigItem ids, drawn with equal chance
    int BoxType = 0;      // the ItemType of the shop offer that opens the box
    std::string Desc;

    // The tiers of one box: its rows in file order.
    static std::vector<const ConfigShopBox*> TiersOf(int boxType);

    static ConfigShopBox FromJson(const nlohmann::json::object_t& inDict);
};
