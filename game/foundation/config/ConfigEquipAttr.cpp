/*
 * Reads the base value and the growth of one equipment attribute.
 */
#include "game/foundation/config/ConfigEquipAttr.h"

#include "game/foundation/config/MyJsonData.h"

ConfigEquipAttr ConfigEquipAttr::FromJson(const nlohmann::json::object_t& inDict) {
    ConfigEquipAttr row;
    row.Id = MyJsonData::GetInt(inDict, "Id");
    row.EquipAttrType = MyJsonData::GetInt(inDict, "EquipAttrType");
    row.Num = MyJsonData::GetFloat(inDict, "Num");
    // ValueAt adds this once per level above 1: Num 10 and UpgradeNum 2 give 10 at level 1 and 18
    // at level 5.
    row.UpgradeNum = MyJsonData::GetFloat(inDict, "UpgradeNum");
    row.Beizhu = MyJsonData::GetString(inDict, "Beizhu");
    return row;
}
