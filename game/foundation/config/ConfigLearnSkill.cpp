/*
 * Reads one skill line of the skill book.
 */
#include "game/foundation/config/ConfigLearnSkill.h"

#include "game/foundation/config/MyJsonData.h"

ConfigLearnSkill ConfigLearnSkill::FromJson(const nlohmann::json::object_t& inDict) {
    ConfigLearnSkill row;
    row.Id = MyJsonData::GetInt(inDict, "Id");
    // Position in the list is the skill's level, so in "11|12|13" skill 12 belongs to level 2, and
    // reordering the ids changes the progression.
    row.SkillIds = MyJsonData::GetString(inDict, "SkillIds");
    row.SkillType = MyJsonData::GetInt(inDict, "SkillType");
    row.BigSkillType = MyJsonData::GetInt(inDict, "BigSkillType");
    row.Ext = MyJsonData::GetString(inDict, "Ext");
    return row;
}
