/*
 * Fills a level's camera row from one JSON object, with the bounds and sizes as floats.
 */
#include "game/foundation/config/ConfigCamera.h"

#include "game/foundation/config/MyJsonData.h"

ConfigCamera ConfigCamera::FromJson(const nlohmann::json::object_t& inDict) {
    ConfigCamera row;
    row.Id = MyJsonData::GetInt(inDict, "Id");
    row.GameLevelId = MyJsonData::GetInt(inDict, "GameLevelId");
    row.GameTime = MyJsonData::GetFloat(inDict, "GameTime");
    row.Name = MyJsonData::GetString(inDict, "Name");
    // The bounds are copied as they stand, without comparing the pairs, so the table data has to
    // keep minX at or below maxX and minY at or below maxY.
    row.minX = MyJsonData::GetFloat(inDict, "minX");
    row.maxX = MyJsonData::GetFloat(inDict, "maxX");
    row.minY = MyJsonData::GetFloat(inDict, "minY");
    row.maxY = MyJsonData::GetFloat(inDict, "maxY");
    row.InitSize = MyJsonData::GetFloat(inDict, "InitSize");
    return row;
}
