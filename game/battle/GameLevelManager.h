#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/GameLevelData.h"
#include "game/foundation/profile/ItemCellData.h"

namespace eng {
class Sprite;
}

// Stand-in until level progress lands: UpdateGamelevelAward does nothing. It will keep the
// progress per level: unlocks, the reward boxes earned by survival time, the best time, and the
// equipment picked up in a run. Created on first use, it keeps the run's picked-up items in the
// save file.
class GameLevelManager {
  public:
    static GameLevelManager& Instance();
    // Will earn the run's level boxes and unlocks from the battle time and state, and grant the
    // picked-up items.
    void UpdateGamelevelAward();

    // Stand-ins until level progress lands: records kept in memory only (level 1 unlocked), the
    // highest unlocked level below the daily instance's ids, and the level icons.
    void Init();
    // The record of that level, made when missing; it stays at this address.
    GameLevelData& GetGameLevelData(int level);
    int MaxGameLevel() const { return maxGameLevel; }
    // The icon "GameLevel/<name>"; null (logged) when missing.
    std::shared_ptr<eng::Sprite> GameLevelIcon(const std::string& iconName);
    std::map<int, GameLevelData> GameLevelDataDic;
    int maxGameLevel = 1;

    // The equipment and fragments picked up in the current run, granted when it is settled; saved
    // with the run, so a resumed run still has them.
    std::vector<ItemCellData> PickUpItemData;

  private:
    GameLevelManager();
};
