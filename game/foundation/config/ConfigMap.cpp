/*
 * Reads one map row, with its tiling mode, sizes and template path.
 */
#include "game/foundation/config/ConfigMap.h"

#include "game/foundation/config/MyJsonData.h"

ConfigMap ConfigMap::FromJson(const nlohmann::json::object_t& inDict) {
    ConfigMap row;
    row.Id = MyJsonData::GetInt(inDict, "Id");
    row.Name = MyJsonData::GetString(inDict, "Name");
    row.MapType = MyJsonData::GetInt(inDict, "MapType");
    // Sizes are whole pixels. The block keys are lower-case and the walk keys capitalized, a
    // difference that has to be kept to match the table.
    row.width = MyJsonData::GetInt(inDict, "width");
    row.WalkWidth = MyJsonData::GetInt(inDict, "WalkWidth");
    row.height = MyJsonData::GetInt(inDict, "height");
    row.WalkHeight = MyJsonData::GetInt(inDict, "WalkHeight");
    row.path = MyJsonData::GetString(inDict, "path");
    return row;
}
