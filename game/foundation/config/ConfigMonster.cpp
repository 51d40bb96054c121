/*
 * Reads one monster kind, with its fighting figures as numbers and its skill and drop lists as
 * text.
 */
#include "game/foundation/config/ConfigMonster.h"

#include "game/foundation/config/MyJsonData.h"

ConfigMonster ConfigMonster::FromJson(const nlohmann::json::object_t& inDict) {
    ConfigMonster row;
    row.Id = MyJsonData::GetInt(inDict, "Id");
    row.ExtDesc = MyJsonData::GetString(inDict, "ExtDesc");
    row.ResId = MyJsonData::GetInt(inDict, "ResId");
    row.Attack = MyJsonData::GetInt(inDict, "Attack");
    row.Life = MyJsonData::GetInt(inDict, "Life");
    row.moveXSpeed = MyJsonData::GetFloat(inDict, "moveXSpeed");
    row.moveYSpeed = MyJsonData::GetFloat(inDict, "moveYSpeed");
    row.SkillId = MyJsonData::GetString(inDict, "SkillId");
    // For no skills the cell holds "0", so testing this string for emptiness does not detect that
    // case.
    row.DeadSkillIds = MyJsonData::GetString(inDict, "DeadSkillIds");
    row.ItemId = MyJsonData::GetString(inDict, "ItemId");
    // Rates pair with ItemId by position: "5|8" with "0.1|0.5" gives item 8 the rate 0.5. The two
    // lengths are not compared here.
    row.DropItemRate = MyJsonData::GetString(inDict, "DropItemRate");
    row.MonsterType = MyJsonData::GetInt(inDict, "MonsterType");
    return row;
}
