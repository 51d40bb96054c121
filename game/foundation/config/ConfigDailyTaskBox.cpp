/*
 * Reads one activity box row, with its points threshold and its rewards.
 */
#include "game/foundation/config/ConfigDailyTaskBox.h"

#include "game/foundation/config/MyJsonData.h"

ConfigDailyTaskBox ConfigDailyTaskBox::FromJson(const nlohmann::json::object_t& inDict) {
    ConfigDailyTaskBox row;
    row.Id = MyJsonData::GetInt(inDict, "Id");
    row.Name = MyJsonData::GetString(inDict, "Name");
    row.Num = MyJsonData::GetInt(inDict, "Num");
    // The list stays as text: a cell such as "3|5" is stored whole and not split here.
    row.ItemIds = MyJsonData::GetString(inDict, "ItemIds");
    row.Desc = MyJsonData::GetString(inDict, "Desc");
    return row;
}
