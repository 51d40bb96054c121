/*
 * Reads one channel's row: its id, its texts and the numbers that say what it offers.
 */
#include "game/foundation/config/ConfigChannel.h"

#include "game/foundation/config/MyJsonData.h"

ConfigChannel ConfigChannel::FromJson(const nlohmann::json::object_t& inDict) {
    ConfigChannel row;
    row.Id = MyJsonData::GetInt(inDict, "Id");
    row.Name = MyJsonData::GetString(inDict, "Name");
    row.RateUrl = MyJsonData::GetString(inDict, "RateUrl");
    row.MoreGames = MyJsonData::GetInt(inDict, "MoreGames");
    row.ShowShare = MyJsonData::GetInt(inDict, "ShowShare");
    // This key starts with a lower-case s, unlike its neighbours; JSON keys are case-sensitive, so
    // the spelling has to follow the table.
    row.showLeadboard = MyJsonData::GetInt(inDict, "showLeadboard");
    row.ShowPrivacy = MyJsonData::GetInt(inDict, "ShowPrivacy");
    return row;
}
