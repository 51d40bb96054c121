#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/GameLevelData.h"
#include "game/foundation/profile/ItemCellData.h"

namespace eng {
class Sprite;
}

// The player's progress per level: which levels are unlocked, the three reward boxes earned by
// survival time, the longest time survived and the highest unlocked level. A run's settlement
// earns the boxes, passes the level and unlocks the next, and grants the equipment and fragments
// the run picked up. Created on first use; both its records live in the save file.
class GameLevelManager {
  public:
    // Level ids from here on are the daily instance's.
    static constexpr int kDailyInstanceFirstId = 1000;
    // The survival times that earn the two time boxes; the second also lets a win pass the level.
    static constexpr float kAwardLevel5Seconds = 300;
    static constexpr float kAwardLevel10Seconds = 600;

    static GameLevelManager& Instance();

    // At start-up, once the profile is loaded: finds the highest unlocked level and opens the one
    // after it when it was passed (a level added to the table since).
    void Init();
    // The level's record; a level without one gets a new record (level 1 unlocked) at once.
    GameLevelData& GetGameLevelData(int level);
    void SetGameLevelData(int level, const GameLevelData& data);
    // When currentLevel was passed and the table has the next level, that one becomes current and
    // unlocked, and the profile is saved.
    void CheckMaxUnlockLevel(int currentLevel);
    // The settlement of the finished run, while its clock and state are still set: boxes, pass,
    // best time, then the picked-up items granted one by one.
    void UpdateGamelevelAward();
    // The level's icon from "GameLevel/" + iconName, kept once loaded; null (logged, and tried
    // again next time) when missing.
    std::shared_ptr<eng::Sprite> GameLevelIcon(const std::string& iconName);

    int MaxGameLevel() const { return maxGameLevel; }

    // The save file's texts: each record's id and text, all joined by "|"; the picked-up items'
    // texts joined by "|".
    std::string GameLevelDataText() const;
    void ReadGameLevelData(std::string_view text);
    std::string PickUpItemDataText() const;
    void ReadPickUpItemData(std::string_view text);

    std::map<int, GameLevelData> GameLevelDataDic;
    // The highest unlocked level below the daily instance's.
    int maxGameLevel = 1;
    // The equipment and fragments picked up in the current run, granted when it is settled; saved
    // with the run, so a resumed run still has them.
    std::vector<ItemCellData> PickUpItemData;

  private:
    GameLevelManager();
    void EarnBoxes(int level, float gameTime);
    void GrantPickUpItems();

    // The ids of GameLevelDataDic in the order their records were added: the save file's order.
    std::vector<int> addedOrder_;
    std::map<std::string, std::shared_ptr<eng::Sprite>, std::less<>> iconCache_;
};
