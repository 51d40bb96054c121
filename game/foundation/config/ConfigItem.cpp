/*
 * Reads one item row, the amount, type and resource id that together describe what is granted.
 */
#include "game/foundation/config/ConfigItem.h"

#include "game/foundation/config/MyJsonData.h"

ConfigItem ConfigItem::FromJson(const nlohmann::json::object_t& inDict) {
    ConfigItem row;
    row.Id = MyJsonData::GetInt(inDict, "Id");
    row.Num = MyJsonData::GetInt(inDict, "Num");
    row.ItemType = MyJsonData::GetInt(inDict, "ItemType");
    row.ResId = MyJsonData::GetInt(inDict, "ResId");
    row.ExtDesc = MyJsonData::GetString(inDict, "ExtDesc");
    return row;
}
