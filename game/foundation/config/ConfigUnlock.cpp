/*
 * Builds one unlock row from a JSON object; a missing level column reads as 0, not as an error.
 */
#include "game/foundation/config/ConfigUnlock.h"

#include "game/foundation/config/MyJsonData.h"

ConfigUnlock ConfigUnlock::FromJson(const nlohmann::json::object_t& inDict) {
    ConfigUnlock row;
    row.Id = MyJsonData::GetInt(inDict, "Id");
    row.PlyaerLevel = MyJsonData::GetInt(inDict, "PlyaerLevel");
    row.ExtDesc = MyJsonData::GetString(inDict, "ExtDesc");
    return row;
}
