/*
 * Reads one zoom step from its JSON object, an integer Id with a float Size.
 */
#include "game/foundation/config/ConfigCameraSize.h"

#include "game/foundation/config/MyJsonData.h"

ConfigCameraSize ConfigCameraSize::FromJson(const nlohmann::json::object_t& inDict) {
    ConfigCameraSize row;
    row.Id = MyJsonData::GetInt(inDict, "Id");
    row.Size = MyJsonData::GetFloat(inDict, "Size");
    return row;
}
