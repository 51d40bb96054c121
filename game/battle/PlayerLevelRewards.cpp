// The rewards of reaching a player level: one record per level, granted at the home screen.
#include <algorithm>

#include "game/battle/ItemManager.h"
#include "game/battle/PlayerManager.h"
#include "game/foundation/config/ConfigPlayerLevel.h"
#include "game/foundation/localization/Localization.h"
#include "game/foundation/profile/PlayerInfo.h"

namespace {

constexpr int kFirstRewardLevel = 2;  // level 1 is where every player starts: nothing to reward
constexpr int kGranted = 1;

bool HasRecord(const PlayerInfoData& records, int level) {
    return std::any_of(records.PlayerLevelData.begin(), records.PlayerLevelData.end(),
                       [level](const PlayerLevelData& record) { return record.level == level; });
}

}  // namespace

void PlayerManager::StartInit() {
    // Records read from the save keep their state; levels added to the table since get one.
    for (const ConfigPlayerLevel& row : ConfigPlayerLevel::datas()) {
        if (row.Id >= kFirstRewardLevel && !HasRecord(playerInfoData, row.Id))
            playerInfoData.PlayerLevelData.emplace_back(row.Id, 0);
    }
}

void PlayerManager::CheckLevelReward() {
    PlayerInfo& profile = PlayerInfo::Instance();
    for (PlayerLevelData& record : playerInfoData.PlayerLevelData) {
        const ConfigPlayerLevel* row = ConfigPlayerLevel::GetByKey(record.level);
        if (!record.HasAward() || !row || row->ItemIds == "0" || row->Id > profile.PlayerLevel()) continue;
        // Granted before the popup's grants save, so that the save holds the record as granted.
        record.awardState = kGranted;
        ItemManager::ShowAwardItemDialog(row->ItemIds, Localization::GetString("PlayerLevelReward"),
                                         Localization::GetString("PlayerLevelDesc", row->Id));
    }
    profile.SaveData();
}
