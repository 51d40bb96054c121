#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/foundation/profile/ItemCellData.h"
#include "game/foundation/ui/BaseUI.h"
#include "game/meta/AwardCellList.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

// The results of a run, won or lost: the outcome, the run's coins, kills, time and level, and
// what the run brought home (the equipment and fragments picked up, the experience). Filling it
// settles the run once, reports the level's end and hands the profile to the leaderboard; a
// rewarded video pays the run's coins once more. From here the player goes home or to the
// equipment.
class GameOverUI : public BaseUI {
  public:
    // The item row the run's experience is shown as.
    static constexpr int kExpItemId = 18;
    // The item row of the coins popup after the video.
    static constexpr int kCoinItemId = 8;
    static constexpr std::size_t kCellsPerRow = 5;

    eng::GameObject* rewardVideoObj = nullptr;
    eng::GameObject* successObj = nullptr;
    eng::GameObject* failObj = nullptr;
    eng::Text* coinsText = nullptr;
    eng::Text* gameLevelText = nullptr;  // optional
    eng::Text* killText = nullptr;
    eng::Text* timeText = nullptr;
    // The award cells, made as needed and kept for the next results.
    AwardCellList cells{kCellsPerRow};
    // The run's coins as the screen found them, doubled by the video.
    int CurrentCoin = 0;

    // The run's pickups with equal stacking items in one entry, then its experience.
    static std::vector<ItemCellData> AwardList();

    void UpdateUI() override;
    void OnHomeButtonClick();
    void OnHombeBtnClick();
    void OnEquipBtnClick();
    void OnGetRewardVideoBtnClick();

    void ReadFields(const eng::Fields& fields) override;
    void Awake() override;

  private:
    // Leaves the results for that screen; while the screen cannot be made the results stay.
    void OpenScreen(UIID id);
    void DoubleCoins();
};
