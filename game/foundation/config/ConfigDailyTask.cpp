/*
 * Reads one daily task row, with its target count, its reward and its texts.
 */
#include "game/foundation/config/ConfigDailyTask.h"

#include "game/foundation/config/MyJsonData.h"

ConfigDailyTask ConfigDailyTask::FromJson(const nlohmann::json::object_t& inDict) {
    ConfigDailyTask row;
    row.Id = MyJsonData::GetInt(inDict, "Id");
    row.Name = MyJsonData::GetString(inDict, "Name");
    row.Num = MyJsonData::GetInt(inDict, "Num");
    // Progress is matched by Id, so editing this column alone does not change what a task counts.
    row.TaskType = MyJsonData::GetInt(inDict, "TaskType");
    row.GoType = MyJsonData::GetInt(inDict, "GoType");
    row.AwardNum = MyJsonData::GetInt(inDict, "AwardNum");
    row.Desc = MyJsonData::GetString(inDict, "Desc");
    return row;
}
