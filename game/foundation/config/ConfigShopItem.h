#pragma once

#include <string>
#include <string_view>

#include "game/foundation/config/ConfigTable.h"

// One shop offer and the ways it can be bought.
struct ConfigShopItem : ConfigTable<ConfigShopItem> {
    static constexpr std::string_view jsonName = "ConfigShopItem";

    int Id = 0;        // key of the stored shop record
    std::string Name;  // localization key
    std::string Desc;  // localization key
    std::string Icon;  // sprite of the item atlas
    int ItemNum = 0;
    int ItemType = 0;        // what is granted; also the offer's video placement
    std::string BuyType;     // "|" list of BuyType: Free 1, Coin 2, Gem 3, Video 4
    std::string BuyNum;      // "|" list: the price of each way
    std::string LimitTimes;  // "|" list: the daily limit of each way

    static ConfigShopItem FromJson(const nlohmann::json::object_t& inDict);
};
