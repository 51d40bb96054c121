/*
 * Reads one wave entry, with its monster, timing, amount and way of entering.
 */
#include "game/foundation/config/ConfigGameLevelMonster.h"

#include "game/foundation/config/MyJsonData.h"

ConfigGameLevelMonster ConfigGameLevelMonster::FromJson(const nlohmann::json::object_t& inDict) {
    ConfigGameLevelMonster row;
    row.Id = MyJsonData::GetInt(inDict, "Id");
    row.MonsterId = MyJsonData::GetInt(inDict, "MonsterId");
    // The two times and the frequency are floats, unlike the whole minutes of LevelTime, so
    // fractions in the table are kept.
    row.MonsterTime = MyJsonData::GetFloat(inDict, "MonsterTime");
    row.StopTime = MyJsonData::GetFloat(inDict, "StopTime");
    row.MonsterNum = MyJsonData::GetInt(inDict, "MonsterNum");
    row.Frequency = MyJsonData::GetFloat(inDict, "Frequency");
    row.EnterType = MyJsonData::GetInt(inDict, "EnterType");
    row.IsFollowPlayer = MyJsonData::GetInt(inDict, "IsFollowPlayer");
    row.TipType = MyJsonData::GetInt(inDict, "TipType");
    // Only the id of the ConfigCameraSize row is stored; an id without a row goes unnoticed at
    // this point.
    row.CameraSizeId = MyJsonData::GetInt(inDict, "CameraSizeId");
    row.GamelevelDesc = MyJsonData::GetString(inDict, "GamelevelDesc");
    return row;
}
