/*
 * Builds one sign-in reward from a JSON object; a row without a SignType reads as 0, which is
 * neither of the two reward kinds.
 */
#include "game/foundation/config/ConfigSigned.h"

#include "game/foundation/config/MyJsonData.h"

ConfigSigned ConfigSigned::FromJson(const nlohmann::json::object_t& inDict) {
    ConfigSigned row;
    row.Id = MyJsonData::GetInt(inDict, "Id");
    row.Name = MyJsonData::GetString(inDict, "Name");
    row.SignType = MyJsonData::GetInt(inDict, "SignType");
    row.ItemIds = MyJsonData::GetString(inDict, "ItemIds");
    row.Desc = MyJsonData::GetString(inDict, "Desc");
    return row;
}
