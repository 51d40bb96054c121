/*
 * Reads one tutorial step and the player level from which it is shown.
 */
#include "game/foundation/config/ConfigGuide.h"

#include "game/foundation/config/MyJsonData.h"

ConfigGuide ConfigGuide::FromJson(const nlohmann::json::object_t& inDict) {
    ConfigGuide row;
    row.Id = MyJsonData::GetInt(inDict, "Id");
    // The key must match the column letter for letter, so respelling it requires the same change
    // in the table data.
    row.PlyaerLevel = MyJsonData::GetInt(inDict, "PlyaerLevel");
    row.LimitType = MyJsonData::GetInt(inDict, "LimitType");
    row.ExtDesc = MyJsonData::GetString(inDict, "ExtDesc");
    return row;
}
