/*
 * Builds one skill row from a JSON object; absent columns become 0 or empty text.
 */
#include "game/foundation/config/ConfigSkill.h"

#include "game/foundation/config/MyJsonData.h"

ConfigSkill ConfigSkill::FromJson(const nlohmann::json::object_t& inDict) {
    ConfigSkill row;
    row.Id = MyJsonData::GetInt(inDict, "Id");
    row.Name = MyJsonData::GetString(inDict, "Name");
    // Keys match by exact case: this column is "DESC", while other tables use "Desc".
    row.DESC = MyJsonData::GetString(inDict, "DESC");
    row.SkillType = MyJsonData::GetInt(inDict, "SkillType");
    row.BigSkillType = MyJsonData::GetInt(inDict, "BigSkillType");
    // Read as text because the column may hold a list; a plain JSON number 15 arrives as "15".
    row.Num = MyJsonData::GetString(inDict, "Num");
    row.Duration = MyJsonData::GetFloat(inDict, "Duration");
    row.CDTime = MyJsonData::GetFloat(inDict, "CDTime");
    row.ExtDesc = MyJsonData::GetString(inDict, "ExtDesc");
    row.ProjectileIds = MyJsonData::GetString(inDict, "ProjectileIds");
    row.StateType = MyJsonData::GetInt(inDict, "StateType");
    row.IconName = MyJsonData::GetString(inDict, "IconName");
    row.EffectId = MyJsonData::GetInt(inDict, "EffectId");
    return row;
}
