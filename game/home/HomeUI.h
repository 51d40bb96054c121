#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/foundation/ui/BaseUI.h"
#include "game/foundation/ui/FocusView.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng
class GameLevelItemData;
class TopBarUI;

// The hub of the meta-game: the carousel of the main levels with the focused level's title,
// description and best time, the start button that spends energy on a battle, the question
// whether to resume a saved run, the feature buttons with their lock marks, guide hands and
// attention markers, the rating prompt and the player-level rewards. It holds the top bar. While
// open it follows the sign-in, the daily tasks and the offline rewards, whose changes move the
// markers.
class HomeUI : public BaseUI {
  public:
    static constexpr int kEnergyCost = 5;
    // Level ids above this belong to the daily instance.
    static constexpr int kLastMainLevelId = 1000;
    static constexpr int kPlayMainGameTask = 2;
    static constexpr int kRateLevel = 5;

    FocusView* scrollView = nullptr;
    eng::GameObject* gameLevelCellObj = nullptr;
    TopBarUI* topBarUI = nullptr;
    eng::Text* GameLevelTitleText = nullptr;
    eng::Text* GameLevelDescText = nullptr;
    eng::Text* GameLevelTimeText = nullptr;
    eng::GameObject* btnShop = nullptr;
    eng::GameObject* btnEquip = nullptr;
    eng::GameObject* btnCharacterAttr = nullptr;
    eng::GameObject* btnImage = nullptr;
    eng::GameObject* btnTask = nullptr;
    eng::GameObject* btnShare = nullptr;
    eng::GameObject* btnOffline = nullptr;
    eng::GameObject* btnDailyInstance = nullptr;
    eng::GameObject* playBtnGuideObj = nullptr;
    eng::GameObject* characterAttrBtnGuideObj = nullptr;
    eng::GameObject* debugBtn = nullptr;
    eng::Image* imgShopLock = nullptr;
    eng::Image* imgEquipLock = nullptr;
    eng::Image* imgCharacterAttrLock = nullptr;
    eng::Image* imgImageLock = nullptr;
    eng::GameObject* signRedObj = nullptr;
    eng::GameObject* taskRedObj = nullptr;
    eng::GameObject* shopRedObj = nullptr;
    eng::GameObject* equipRedObj = nullptr;
    eng::GameObject* characterAttrRedObj = nullptr;
    eng::GameObject* offlineRedObj = nullptr;
    eng::GameObject* dailyInstanceRedObj = nullptr;

    ItemDataList GameLevelItemDataList;
    std::shared_ptr<GameLevelItemData> currentGameLevelItemData;
    // Refreshes in this process; the first one (at launch) never brings the rating prompt.
    int showCount = 0;
    int currentGameLevel = 1;
    // The resume question waits in the dialog queue: it is asked once until answered.
    bool resumeQuestionQueued = false;

    void Open(std::optional<UIArgs> args) override;
    void Close() override;
    void UpdateUI() override;
    // Each marker shows whether its feature has something for the player.
    void UpdateRedPoint();
    void OnStartButtonClick();
    void StartGame();
    std::shared_ptr<GameLevelItemData> GetGameLevelItemData(int levelId) const;
    int LevelIndex(int levelId) const;
    void ScrollViewSelectCell(int index);
    void OnSelectionChanged(int index);

    void OnSettingBtnClick();
    void OnCharacterAttrBtnClick();
    void OnEquipmentBtnClick();
    void OnShopBtnClick();
    void OnImageBtnClick();
    void OnDailyinstanceBtnClick();
    void OnSignedBtnClick();
    void OnTaskBtnClick();
    void OnOfflineBtnClick();
    void OnDebugBtnClick();
    void OnGameLevelClick();

    void ReadFields(const eng::Fields& fields) override;
    void Awake() override;
    void Start() override;

  private:
    void InitGameLevel();
    void UpdateGameLevel();
    void CheckCurrentLevelData();
    void ResumeAnswered(bool resume);
    void UpdateBtn();
    // Subscribing takes an earlier copy off first: the home screen is opened again while open.
    void FollowFeatures(bool follow);
    void OnFeatureChanged(int /*id*/) { UpdateRedPoint(); }
    void CheckRateUI();
    // Leaves for a full screen; the home screen stays when that screen cannot be made.
    void ReplaceWith(UIID screen);
};
