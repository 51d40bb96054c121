/*
 * Shows the results of a finished run and settles it in the same pass. UpdateUI copies the run's
 * figures into the labels and award cells, then settles, reports and submits, and the battle's
 * runSettled flag keeps a second pass from doing so again. The buttons work from what the screen
 * kept: OpenScreen leaves only for a screen that can be had, and the video pays from CurrentCoin,
 * which outlasts the settlement.
 */
#include "game/battle/screens/GameOverUI.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/battle/GameLevelManager.h"
#include "game/battle/GameManager.h"
#include "game/battle/ItemManager.h"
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
    // The cell list takes its own references from the same set of fields.
    cells.ReadFields(fields);
}

void GameOverUI::Awake() {
    Log::Info("GameOver Start click `11111");
}

std::vector<ItemCellData> GameOverUI::AwardList() {
    std::vector<ItemCellData> awards;
    for (const ItemCellData& item : GameLevelManager::Instance().PickUpItemData)
        PlayerInfo::UpdateItemDataList(awards, item, &ItemManager::IsMergeItemType);
    // The experience is no pickup, so it is added as an entry of its own after them; a run that
    // earned none gets no cell for it.
    const int exp = PlayerInfo::Instance().CurrentExp();
    if (exp > 0)
        PlayerInfo::UpdateItemDataList(awards,
                                       ItemCellData(kExpItemId, exp, ConfigItem::GetByKey(kExpItemId)),
                                       &ItemManager::IsMergeItemType);
    return awards;
}

// Whatever reads the run's figures has to stand above the GameSettle call.
void GameOverUI::UpdateUI() {
    GameManager* battle = GameManager::Instance();
    // The run's figures are gone once it is settled: opened again, the screen keeps what it showed.
    if (!battle || battle->runSettled) return;
    PlayerInfo& profile = PlayerInfo::Instance();
    // Kept in the screen because DoubleCoins runs after the settlement, when the profile no longer
    // has the run's coins.
    CurrentCoin = profile.CurrentCoin();
    if (coinsText) coinsText->SetText(NumberText::Integer(CurrentCoin));
    const bool won = GameManager::GetGameState() == GameState::OverSuccess;
    if (successObj) successObj->SetActive(won);
    // Tested by itself rather than as the opposite of a win, so a state that is neither end shows
    // neither banner.
    if (failObj) failObj->SetActive(GameManager::GetGameState() == GameState::OverFail);
    if (killText) killText->SetText(NumberText::Integer(profile.CurrentKilled()));
    if (timeText) timeText->SetText(Utils::GetMSTime(battle->GameTime()));
    // InGameUI puts this row into the profile when it fills; without one the label keeps its text.
    const ConfigGameLevel* level = profile.CurrentConfigGameLevel();
    if (gameLevelText && level) gameLevelText->SetText(Localization::GetString(level->Name));
    cells.Show(AwardList(), "GameOverUI");
    // Doubling zero coins would pay nothing, so the video is offered only when there are coins and
    // an ad is ready.
    if (rewardVideoObj)
        rewardVideoObj->SetActive(AdsManager::Instance().IsRewardVideoReady("") && CurrentCoin > 0);

    // Taken before the settlement, which makes the next level current when this one was passed.
    const int levelId = profile.CurrentGameLevel();
    battle->GameSettle();
    EventManager::DataReport(EventManager::ACTION_LEVEL_END, NumberText::Integer(levelId), won ? "1" : "0");
    // Submitted after the settlement, so the profile handed on already includes this run.
    SocialManager::Instance().SubmitUserinfo();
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

// The target is fetched before the results close; in the other order a failure would leave the
// player with no screen.
void GameOverUI::OpenScreen(UIID id) {
    UIManager* ui = UIManager::Instance();
    // A screen that cannot be made is logged by the manager; the player still has the results.
    if (!ui || !ui->Get(id, false)) return;
    Close();
    ui->OpenUI(id);
}

void GameOverUI::OnGetRewardVideoBtnClick() {
    // The video may end after this screen is destroyed; the weak reference then gives null, where
    // a captured `this` would dangle.
    eng::Weak<GameOverUI> self = this;
    RequestRewardVideo(
        [self](bool success) {
            // A video that fails pays nothing and leaves the button in place for another try.
            if (GameOverUI* screen = self.Get(); screen && success) screen->DoubleCoins();
        },
        AdsManager::DoubleCoins);
}

void GameOverUI::DoubleCoins() {
    // The button goes with the reward: one video pays once.
    if (rewardVideoObj) rewardVideoObj->SetActive(false);
    // Twice 2,000,000,000 does not fit an int, so the product saturates instead of overflowing.
    const int doubled = SaturatingMul(CurrentCoin, 2);
    if (coinsText) coinsText->SetText(NumberText::Integer(doubled));
    // Only the extra share is paid here, while the label and the popup show the total: with 120
    // coins the award is 120 and the player reads 240.
    ShopManager::Instance().GetAward(static_cast<int>(ItemType::CoinItem), CurrentCoin, 0);
    ItemManager::ShowAwardItemDialog(kCoinItemId, doubled);
}
