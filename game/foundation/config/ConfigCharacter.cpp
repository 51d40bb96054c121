/*
 * Copies a character's base figures and its two paths from a JSON object into a row, without
 * scaling or clamping them.
 */
#include "game/foundation/config/ConfigCharacter.h"

#include "game/foundation/config/MyJsonData.h"

ConfigCharacter ConfigCharacter::FromJson(const nlohmann::json::object_t& inDict) {
    ConfigCharacter row;
    row.Id = MyJsonData::GetInt(inDict, "Id");
    row.Name = MyJsonData::GetString(inDict, "Name");
    row.Attack = MyJsonData::GetInt(inDict, "Attack");
    // The two critical hit columns differ only in their last word and share a type, so swapping
    // them would still compile and quietly change damage figures.
    row.CriticalHitRate = MyJsonData::GetFloat(inDict, "CriticalHitRate");
    row.CriticalHitProb = MyJsonData::GetFloat(inDict, "CriticalHitProb");
    row.Life = MyJsonData::GetInt(inDict, "Life");
    row.MoveSpeed = MyJsonData::GetFloat(inDict, "MoveSpeed");
    row.Magnet = MyJsonData::GetFloat(inDict, "Magnet");
    row.UIPath = MyJsonData::GetString(inDict, "UIPath");
    row.Path = MyJsonData::GetString(inDict, "Path");
    return row;
}
