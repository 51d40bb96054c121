#pragma once

#include <vector>

#include "game/foundation/profile/ItemCellData.h"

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

    // The equipment and fragments picked up in the current run, granted when it is settled; saved
    // with the run, so a resumed run still has them.
    std::vector<ItemCellData> PickUpItemData;

  private:
    GameLevelManager();
};
