/*
 * Builds one attribute row from a parsed JSON object, filling the three fields from columns with
 * the same names.
 */
#include "game/foundation/config/ConfigAttrType.h"

#include "game/foundation/config/MyJsonData.h"

ConfigAttrType ConfigAttrType::FromJson(const nlohmann::json::object_t& inDict) {
    ConfigAttrType row;
    row.Id = MyJsonData::GetInt(inDict, "Id");
    row.Name = MyJsonData::GetString(inDict, "Name");
    row.Desc = MyJsonData::GetString(inDict, "Desc");
    return row;
}
