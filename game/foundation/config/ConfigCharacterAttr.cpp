/*
 * Reads one upgrade step of the attribute chain from its JSON object.
 */
#include "game/foundation/config/ConfigCharacterAttr.h"

#include "game/foundation/config/MyJsonData.h"

ConfigCharacterAttr ConfigCharacterAttr::FromJson(const nlohmann::json::object_t& inDict) {
    ConfigCharacterAttr row;
    // NextStep looks up currentStepId + 1, so ids must start at 1 and have no gaps: after step 4,
    // a missing 5 ends the chain.
    row.Id = MyJsonData::GetInt(inDict, "Id");
    row.AttrType = MyJsonData::GetInt(inDict, "AttrType");
    row.Value = MyJsonData::GetFloat(inDict, "Value");
    row.level = MyJsonData::GetInt(inDict, "level");
    row.coins = MyJsonData::GetInt(inDict, "coins");
    return row;
}
