/*
 * Reads one effect row from a JSON object; the path is only stored, and no template is loaded
 * here.
 */
#include "game/foundation/config/ConfigEffect.h"

#include "game/foundation/config/MyJsonData.h"

ConfigEffect ConfigEffect::FromJson(const nlohmann::json::object_t& inDict) {
    ConfigEffect row;
    row.Id = MyJsonData::GetInt(inDict, "Id");
    row.Name = MyJsonData::GetString(inDict, "Name");
    row.Path = MyJsonData::GetString(inDict, "Path");
    return row;
}
