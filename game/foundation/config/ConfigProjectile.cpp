/*
 * Converts one JSON object into a projectile row through the tolerant field readers. A number
 * column may hold a JSON number or its decimal text: 2.5 and "2.5" give the same MoveSpeed.
 */
#include "game/foundation/config/ConfigProjectile.h"

#include "game/foundation/config/MyJsonData.h"

ConfigProjectile ConfigProjectile::FromJson(const nlohmann::json::object_t& inDict) {
    ConfigProjectile row;
    row.Id = MyJsonData::GetInt(inDict, "Id");
    row.Name = MyJsonData::GetString(inDict, "Name");
    row.MoveSpeed = MyJsonData::GetFloat(inDict, "MoveSpeed");
    row.MoveTime = MyJsonData::GetFloat(inDict, "MoveTime");
    row.Path = MyJsonData::GetString(inDict, "Path");
    row.Attack = MyJsonData::GetFloat(inDict, "Attack");
    row.HitTime = MyJsonData::GetFloat(inDict, "HitTime");
    row.ExtDesc = MyJsonData::GetString(inDict, "ExtDesc");
    return row;
}
