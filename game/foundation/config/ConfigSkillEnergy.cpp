/*
 * Builds one battle-level row from a JSON object; a missing Num reads as 0 energy needed.
 */
#include "game/foundation/config/ConfigSkillEnergy.h"

#include "game/foundation/config/MyJsonData.h"

ConfigSkillEnergy ConfigSkillEnergy::FromJson(const nlohmann::json::object_t& inDict) {
    ConfigSkillEnergy row;
    row.Id = MyJsonData::GetInt(inDict, "Id");
    row.Name = MyJsonData::GetString(inDict, "Name");
    row.Num = MyJsonData::GetInt(inDict, "Num");
    return row;
}
