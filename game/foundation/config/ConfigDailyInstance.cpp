/*
 * Reads one daily instance row, with its texts, its play limit and the level type it uses.
 */
#include "game/foundation/config/ConfigDailyInstance.h"

#include "game/foundation/config/MyJsonData.h"

ConfigDailyInstance ConfigDailyInstance::FromJson(const nlohmann::json::object_t& inDict) {
    ConfigDailyInstance row;
    row.Id = MyJsonData::GetInt(inDict, "Id");
    row.Name = MyJsonData::GetString(inDict, "Name");
    row.Desc = MyJsonData::GetString(inDict, "Desc");
    // This is the daily allowance from the table, not a count of plays already used.
    row.PlayTimes = MyJsonData::GetInt(inDict, "PlayTimes");
    row.GameLevelType = MyJsonData::GetInt(inDict, "GameLevelType");
    row.ExtDesc = MyJsonData::GetString(inDict, "ExtDesc");
    return row;
}
