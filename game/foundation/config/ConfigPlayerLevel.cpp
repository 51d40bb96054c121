/*
 * Turns one JSON object into a player-level row; an absent or unparsable EXP reads as 0 instead of
 * failing the load.
 */
#include "game/foundation/config/ConfigPlayerLevel.h"

#include "game/foundation/config/MyJsonData.h"

ConfigPlayerLevel ConfigPlayerLevel::FromJson(const nlohmann::json::object_t& inDict) {
    ConfigPlayerLevel row;
    row.Id = MyJsonData::GetInt(inDict, "Id");
    row.EXP = MyJsonData::GetInt(inDict, "EXP");
    row.ItemIds = MyJsonData::GetString(inDict, "ItemIds");
    return row;
}
