/*
 * Builds one offline-reward row from a parsed JSON object; the shared table loader calls it for
 * each element of the body. A missing column does not fail the load, it leaves 0 or empty text.
 */
#include "game/foundation/config/ConfigOffLineRewards.h"

#include "game/foundation/config/MyJsonData.h"

ConfigOffLineRewards ConfigOffLineRewards::FromJson(const nlohmann::json::object_t& inDict) {
    ConfigOffLineRewards row;
    row.Id = MyJsonData::GetInt(inDict, "Id");
    row.Name = MyJsonData::GetString(inDict, "Name");
    row.BaseItemIds = MyJsonData::GetString(inDict, "BaseItemIds");
    row.UpgradeNums = MyJsonData::GetString(inDict, "UpgradeNums");
    row.RandomItemIds = MyJsonData::GetString(inDict, "RandomItemIds");
    row.Probs = MyJsonData::GetString(inDict, "Probs");
    row.Desc = MyJsonData::GetString(inDict, "Desc");
    return row;
}
