/*
 * Reads how one item looks: its text keys, pickup template path and icon name.
 */
#include "game/foundation/config/ConfigItemRes.h"

#include "game/foundation/config/MyJsonData.h"

ConfigItemRes ConfigItemRes::FromJson(const nlohmann::json::object_t& inDict) {
    ConfigItemRes row;
    row.Id = MyJsonData::GetInt(inDict, "Id");
    row.Name = MyJsonData::GetString(inDict, "Name");
    row.Desc = MyJsonData::GetString(inDict, "Desc");
    // Path and IconName are separate columns, so the pickup and its icon can be changed
    // independently.
    row.Path = MyJsonData::GetString(inDict, "Path");
    row.IconName = MyJsonData::GetString(inDict, "IconName");
    row.ExtDesc = MyJsonData::GetString(inDict, "ExtDesc");
    return row;
}
