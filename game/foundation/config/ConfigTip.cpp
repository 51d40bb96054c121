/*
 * Builds one tip row from a JSON object; rows are indexed by Id, while TipType is an ordinary
 * column.
 */
#include "game/foundation/config/ConfigTip.h"

#include "game/foundation/config/MyJsonData.h"

ConfigTip ConfigTip::FromJson(const nlohmann::json::object_t& inDict) {
    ConfigTip row;
    row.Id = MyJsonData::GetInt(inDict, "Id");
    row.Name = MyJsonData::GetString(inDict, "Name");
    row.TipType = MyJsonData::GetInt(inDict, "TipType");
    row.Path = MyJsonData::GetString(inDict, "Path");
    return row;
}
