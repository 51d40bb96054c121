/*
 * Reads one level row, keeping its wave, boss and reward lists as unsplit text.
 */
#include "game/foundation/config/ConfigGameLevel.h"

#include "game/foundation/config/MyJsonData.h"

ConfigGameLevel ConfigGameLevel::FromJson(const nlohmann::json::object_t& inDict) {
    ConfigGameLevel row;
    row.Id = MyJsonData::GetInt(inDict, "Id");
    row.LevelId = MyJsonData::GetInt(inDict, "LevelId");
    // The value is in whole minutes, so a length such as 90 seconds cannot be expressed.
    row.LevelTime = MyJsonData::GetInt(inDict, "LevelTime");
    row.Name = MyJsonData::GetString(inDict, "Name");
    row.Desc = MyJsonData::GetString(inDict, "Desc");
    row.GameLevelType = MyJsonData::GetInt(inDict, "GameLevelType");
    row.MapId = MyJsonData::GetInt(inDict, "MapId");
    // Waves and bosses are both ids of ConfigGameLevelMonster rows; only the column an id stands
    // in tells whether it is a boss entry.
    row.GameLevelMonster = MyJsonData::GetString(inDict, "GameLevelMonster");
    row.GameLevelBoss = MyJsonData::GetString(inDict, "GameLevelBoss");
    row.LevelItemIds5 = MyJsonData::GetString(inDict, "LevelItemIds5");
    row.LevelItemIds10 = MyJsonData::GetString(inDict, "LevelItemIds10");
    row.PassLevelItemIds = MyJsonData::GetString(inDict, "PassLevelItemIds");
    return row;
}
