/*
 * Reads one monster template row, its pool name and path.
 */
#include "game/foundation/config/ConfigMonsterRes.h"

#include "game/foundation/config/MyJsonData.h"

ConfigMonsterRes ConfigMonsterRes::FromJson(const nlohmann::json::object_t& inDict) {
    ConfigMonsterRes row;
    row.Id = MyJsonData::GetInt(inDict, "Id");
    // Name is not derived from path: for "Monsters/Bat" the table itself must say "Bat".
    row.Name = MyJsonData::GetString(inDict, "Name");
    row.path = MyJsonData::GetString(inDict, "path");
    row.ExtDEsc = MyJsonData::GetString(inDict, "ExtDEsc");
    return row;
}
