#include "game/battle/screens/GameOverUI.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/GameLevelManager.h"
#include "game/battle/GameManager.h"
#include "game/battle/ItemManager.h"
#include "game/battle/screens/AwardItemCell.h"
#include "game/foundation/config/ConfigGameLevel.h"
#include "game/foundation/config/ConfigItem.h"
#include "game/foundation/localization/Localization.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/profile/ItemType.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/profile/SaturatingMath.h"
#include "game/foundation/ui/UIManager.h"
#include "game/foundation/util/NumberText.h"
#include "game/foundation/util/Utils.h"
#include "game/meta/ShopManager.h"
#include "game/platform/ads/AdsManager.h"
#include "game/platform/ads/RewardVideoButton.h"
#include "game/platform/sdk/EventManager.h"
#include "game/platform/social/SocialManager.h"

void GameOverUI::ReadFields(const eng::Fields& fields) {
    fields.Ref("rewardVideoObj", rewardVideoObj);
    fields.Ref("successObj", successObj);
    fields.Ref("failObj", failObj);
    fields.Ref("coinsText", coinsText);
    fields.Ref("gameLevelText", gameLevelText);
    fields.Ref("killText", killText);
    fields.Ref("timeText", timeText);
    fields.Get("AwardItemCellTemplate", AwardItemCellTemplate);
    fields.Ref("AwardItemCellRoot", AwardItemCellRoot);
}

void GameOverUI::Awake() {
    Log::Info("GameOver Start click `11111");
}

std::vector<ItemCellData> GameOverUI::AwardList() {
    std::vector<ItemCellData> awards;
    for (const ItemCellData& item : GameLevelManager::Instance().PickUpItemData)
        PlayerInfo::UpdateItemDataList(awards, item, &ItemManager::IsMergeItemType);
    const int exp = PlayerInfo::Instance().CurrentExp();
    if (exp > 0)
        PlayerInfo::UpdateItemDataList(awards,
                                       ItemCellData(kExpItemId, exp, ConfigItem::GetByKey(kExpItemId)),
                                       &ItemManager::IsMergeItemType);
    return awards;
}

void GameOverUI::UpdateUI() {
    GameManager* battle = GameManager::Instance();
    // The run's figures are gone once it is settled: opened again, the screen keeps what it showed.
    if (!battle || battle->runSettled) return;
    PlayerInfo& profile = PlayerInfo::Instance();
    CurrentCoin = profile.CurrentCoin();
    if (coinsText) coinsText->SetText(NumberText::Integer(CurrentCoin));
    const bool won = GameManager::GetGameState() == GameState::OverSuccess;
    if (successObj) successObj->SetActive(won);
    if (failObj) failObj->SetActive(GameManager::GetGameState() == GameState::OverFail);
    if (killText) killText->SetText(NumberText::Integer(profile.CurrentKilled()));
    if (timeText) timeText->SetText(Utils::GetMSTime(battle->GameTime()));
    const ConfigGameLevel* level = profile.CurrentConfigGameLevel();
    if (gameLevelText && level) gameLevelText->SetText(Localization::GetString(level->Name));
    ShowAwards(AwardList());
    if (rewardVideoObj)
        rewardVideoObj->SetActive(AdsManager::Instance().IsRewardVideoReady("") && CurrentCoin > 0);

    // Taken before the settlement, which makes the next level current when this one was passed.
    const int levelId = profile.CurrentGameLevel();
    battle->GameSettle();
    EventManager::DataReport(EventManager::ACTION_LEVEL_END, NumberText::Integer(levelId), won ? "1" : "0");
    SocialManager::Instance().SubmitUserinfo();
}

void GameOverUI::ShowAwards(const std::vector<ItemCellData>& awards) {
    if (AwardItemCellList.size() < awards.size() && AwardItemCellRoot) {
        const auto prototype = eng::Resources::Load<eng::Template>(AwardItemCellTemplate);
        if (!prototype) Log::Error("GameOverUI: no award cell template at \"" + AwardItemCellTemplate + "\"");
        while (prototype && AwardItemCellList.size() < awards.size()) {
            eng::GameObject* copy = eng::Instantiate(*prototype, AwardItemCellRoot);
            copy->transform().SetLocalScale({1, 1, 1});
            auto* cell = copy->GetComponent<AwardItemCell>();
            if (!cell) {
                Log::Error("GameOverUI: the award cell template has no AwardItemCell");
                eng::Destroy(copy);
                break;
            }
            AwardItemCellList.push_back(cell);
        }
    }
    for (AwardItemCell* cell : AwardItemCellList)
        cell->gameObject().SetActive(false);
    const std::size_t shown = std::min(awards.size(), AwardItemCellList.size());
    for (std::size_t i = 0; i < shown; ++i) {
        AwardItemCellList[i]->Init(awards[i]);
        PlaceCell(AwardItemCellList[i]->gameObject(), i, shown);
    }
}

void GameOverUI::PlaceCell(eng::GameObject& cell, std::size_t index, std::size_t count) {
    // Rows of kCellsPerRow, each centred, the rows centred on the root (there is no layout
    // component to place them).
    const auto* rect = eng::AsRect(cell.transform());
    const eng::Vec2 size = rect ? rect->sizeDelta() : eng::Vec2{};
    const std::size_t row = index / kCellsPerRow;
    const std::size_t rows = (count + kCellsPerRow - 1) / kCellsPerRow;
    const std::size_t inRow = std::min(kCellsPerRow, count - row * kCellsPerRow);
    const auto column = static_cast<float>(index % kCellsPerRow);
    const float x = (column - static_cast<float>(inRow - 1) / 2) * size.x;
    const float y = (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * size.y;
    cell.transform().SetLocalPosition({x, y, 0});
}

void GameOverUI::OnHomeButtonClick() {
    OpenScreen(UIID::HomeUI);
}

void GameOverUI::OnHombeBtnClick() {
    OpenScreen(UIID::HomeUI);
}

void GameOverUI::OnEquipBtnClick() {
    OpenScreen(UIID::EquipmentUI);
}

void GameOverUI::OpenScreen(UIID id) {
    UIManager* ui = UIManager::Instance();
    // A screen that cannot be made is logged by the manager; the player still has the results.
    if (!ui || !ui->Get(id, false)) return;
    Close();
    ui->OpenUI(id);
}

void GameOverUI::OnGetRewardVideoBtnClick() {
    eng::Weak<GameOverUI> self = this;
    RequestRewardVideo(
        [self](bool success) {
            if (GameOverUI* screen = self.Get(); screen && success) screen->DoubleCoins();
        },
        AdsManager::DoubleCoins);
}

void GameOverUI::DoubleCoins() {
    // The button goes with the reward: one video pays once.
    if (rewardVideoObj) rewardVideoObj->SetActive(false);
    const int doubled = SaturatingMul(CurrentCoin, 2);
    if (coinsText) coinsText->SetText(NumberText::Integer(doubled));
    ShopManager::Instance().GetAward(static_cast<int>(ItemType::CoinItem), CurrentCoin, 0);
    ItemManager::ShowAwardItemDialog(kCoinItemId, doubled);
}
