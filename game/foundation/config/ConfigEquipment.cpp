/*
 * Reads one equipment piece, storing its links to other tables as bare ids that are not looked up
 * here.
 */
#include "game/foundation/config/ConfigEquipment.h"

#include "game/foundation/config/MyJsonData.h"

ConfigEquipment ConfigEquipment::FromJson(const nlohmann::json::object_t& inDict) {
    ConfigEquipment row;
    row.Id = MyJsonData::GetInt(inDict, "Id");
    row.ResId = MyJsonData::GetInt(inDict, "ResId");
    row.EquipType = MyJsonData::GetInt(inDict, "EquipType");
    row.MaxLevel = MyJsonData::GetInt(inDict, "MaxLevel");
    row.UpgradeCoin = MyJsonData::GetInt(inDict, "UpgradeCoin");
    // Quality also decides which ExtAttrId skills IsExtSkillActive lets through: at Quality 3,
    // indexes 0 and 1 pass (3 >= 2, 3 >= 3) and index 2 does not (3 >= 4).
    row.Quality = MyJsonData::GetInt(inDict, "Quality");
    row.NextEquipId = MyJsonData::GetInt(inDict, "NextEquipId");
    row.SkillId = MyJsonData::GetInt(inDict, "SkillId");
    row.BaseAttrId = MyJsonData::GetInt(inDict, "BaseAttrId");
    row.ExtAttrId = MyJsonData::GetString(inDict, "ExtAttrId");
    row.ExtDesc = MyJsonData::GetString(inDict, "ExtDesc");
    return row;
}
