/*
 * Reads shop-box rows and gathers the tiers of one box by scanning the whole table, which loads it
 * on first use.
 */
#include "game/foundation/config/ConfigShopBox.h"

#include "game/foundation/config/MyJsonData.h"

std::vector<const ConfigShopBox*> ConfigShopBox::TiersOf(int boxType) {
    std::vector<const ConfigShopBox*> tiers;
    for (const ConfigShopBox& row : datas()) {
        // Points into the table's own storage, so nothing is copied; a box type without rows gives
        // an empty list.
        if (row.BoxType == boxType) tiers.push_back(&row);
    }
    return tiers;
}

ConfigShopBox ConfigShopBox::FromJson(const nlohmann::json::object_t& inDict) {
    ConfigShopBox row;
    row.Id = MyJsonData::GetInt(inDict, "Id");
    row.Name = MyJsonData::GetString(inDict, "Name");
    row.Num = MyJsonData::GetFloat(inDict, "Num");
    row.ItemIds = MyJsonData::GetString(inDict, "ItemIds");
    row.BoxType = MyJsonData::GetInt(inDict, "BoxType");
    row.Desc = MyJsonData::GetString(inDict, "Desc");
    return row;
}
