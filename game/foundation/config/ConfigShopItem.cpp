/*
 * Builds one shop offer from a JSON object, giving defaults for missing columns.
 */
#include "game/foundation/config/ConfigShopItem.h"

#include "game/foundation/config/MyJsonData.h"

ConfigShopItem ConfigShopItem::FromJson(const nlohmann::json::object_t& inDict) {
    ConfigShopItem row;
    row.Id = MyJsonData::GetInt(inDict, "Id");
    row.Name = MyJsonData::GetString(inDict, "Name");
    row.Desc = MyJsonData::GetString(inDict, "Desc");
    row.Icon = MyJsonData::GetString(inDict, "Icon");
    row.ItemNum = MyJsonData::GetInt(inDict, "ItemNum");
    row.ItemType = MyJsonData::GetInt(inDict, "ItemType");
    // These three stay raw "|" lists: entry i of each describes the same way to buy, so the lists
    // must keep the same order.
    row.BuyType = MyJsonData::GetString(inDict, "BuyType");
    row.BuyNum = MyJsonData::GetString(inDict, "BuyNum");
    row.LimitTimes = MyJsonData::GetString(inDict, "LimitTimes");
    return row;
}
