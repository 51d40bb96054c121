/*
 * Reads the name, text and template path of one equipment look.
 */
#include "game/foundation/config/ConfigEquipRes.h"

#include "game/foundation/config/MyJsonData.h"

ConfigEquipRes ConfigEquipRes::FromJson(const nlohmann::json::object_t& inDict) {
    ConfigEquipRes row;
    row.Id = MyJsonData::GetInt(inDict, "Id");
    // One string serves as both localization key and icon name, so changing it affects both.
    row.Name = MyJsonData::GetString(inDict, "Name");
    row.Desc = MyJsonData::GetString(inDict, "Desc");
    row.PrefabPath = MyJsonData::GetString(inDict, "PrefabPath");
    return row;
}
