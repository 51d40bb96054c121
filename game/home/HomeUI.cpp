/*
 * Drives the home screen from one refresh, UpdateUI, which picks the current level, rebuilds the
 * carousel, sets the buttons and markers, and queues the dialogs that may be due. The carousel
 * reports its focus to OnSelectionChanged, which replaces currentGameLevelItemData, the item the
 * start button acts on. A fresh start and a resumed run meet in StartGame, after the caller has
 * set the battle clock. Feature buttons either open a window with home still open or go through
 * ReplaceWith, which closes home first. Between Open and Close, feature events refresh the markers
 * alone.
 */
#include "game/home/HomeUI.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/GameLevelItemData.h"
#include "game/battle/GameLevelManager.h"
#include "game/battle/GameManager.h"
#include "game/battle/PlayerManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/config/ConfigGameLevel.h"
#include "game/foundation/localization/Localization.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/log/PlayerData.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/ui/UIManager.h"
#include "game/foundation/util/NumberText.h"
#include "game/foundation/util/Utils.h"
#include "game/meta/CharacterAttrManager.h"
#include "game/meta/DailyInstanceManager.h"
#include "game/meta/EquipManager.h"
#include "game/meta/GuideManager.h"
#include "game/meta/OfflineManager.h"
#include "game/meta/ShopManager.h"
#include "game/meta/SignManager.h"
#include "game/meta/TaskManager.h"
#include "game/meta/TopBarUI.h"
#include "game/meta/UnlockManager.h"
#include "game/platform/channel/ChannelManager.h"
#include "game/platform/sdk/EventManager.h"
#include "game/platform/social/SocialManager.h"

namespace {

// InitGameLevel lists only rows of this type, which keeps the other level types off the home
// carousel.
constexpr int kMainLevelType = 1;

// Like the two helpers below, it skips a null target, so an element that was left unbound is
// passed over and the rest of the refresh still runs.
void SetText(eng::Text* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void Show(eng::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void Enable(eng::Image* image, bool enabled) {
    if (image) image->SetEnabled(enabled);
}

void ClickSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayAudio(AudioType::ButtonClick, 1, false, 1);
}

void OpenScreen(UIID id) {
    if (UIManager* ui = UIManager::Instance()) ui->OpenUI(id);
}

void Tip(const std::string& text) {
    if (UIManager* ui = UIManager::Instance()) ui->OpenTip(text);
}

bool Unlocked(UnlockType type) {
    return UnlockManager::Instance().Unlock(type);
}

// Event and handler are both template parameters because the events differ in what they pass:
// OnFeatureChanged takes an int, UpdateRedPoint nothing. Removal runs in both directions, so
// calling this twice with the same arguments leaves the same result as calling it once.
template <class Event, class Handler>
void Follow(Event& event, HomeUI* home, Handler handler, bool follow) {
    event.Remove(home, handler);
    if (follow) event.Add(home, handler);
}

}  // namespace

// The strings are the field names looked up in the template data, so they have to match it
// exactly. The members start as null.
void HomeUI::ReadFields(const eng::Fields& fields) {
    fields.Ref("scrollView", scrollView);
    fields.Ref("gameLevelCellObj", gameLevelCellObj);
    fields.Ref("topBarUI", topBarUI);
    fields.Ref("GameLevelTitleText", GameLevelTitleText);
    fields.Ref("GameLevelDescText", GameLevelDescText);
    fields.Ref("GameLevelTimeText", GameLevelTimeText);
    fields.Ref("btnShop", btnShop);
    fields.Ref("btnEquip", btnEquip);
    fields.Ref("btnCharacterAttr", btnCharacterAttr);
    fields.Ref("btnImage", btnImage);
    fields.Ref("btnTask", btnTask);
    fields.Ref("btnShare", btnShare);
    fields.Ref("btnOffline", btnOffline);
    fields.Ref("btnDailyInstance", btnDailyInstance);
    fields.Ref("playBtnGuideObj", playBtnGuideObj);
    fields.Ref("characterAttrBtnGuideObj", characterAttrBtnGuideObj);
    fields.Ref("debugBtn", debugBtn);
    fields.Ref("imgShopLock", imgShopLock);
    fields.Ref("imgEquipLock", imgEquipLock);
    fields.Ref("imgCharacterAttrLock", imgCharacterAttrLock);
    fields.Ref("imgImageLock", imgImageLock);
    fields.Ref("signRedObj", signRedObj);
    fields.Ref("taskRedObj", taskRedObj);
    fields.Ref("shopRedObj", shopRedObj);
    fields.Ref("equipRedObj", equipRedObj);
    fields.Ref("characterAttrRedObj", characterAttrRedObj);
    fields.Ref("offlineRedObj", offlineRedObj);
    fields.Ref("dailyInstanceRedObj", dailyInstanceRedObj);
}

void HomeUI::Awake() {
    Show(debugBtn, PlayerData::IsDebug);
}

// The visit report and the user info are sent from here and not from Open or UpdateUI, so
// reopening or refreshing the screen does not send them again.
void HomeUI::Start() {
    Show(debugBtn, PlayerData::IsDebug);
    Show(gameLevelCellObj, false);
    EventManager::DataReport(EventManager::ACTION_HOME_UI, "", "");
    SocialManager::Instance().SubmitUserinfo();
}

void HomeUI::Open(std::optional<UIArgs> args) {
    BaseUI::Open(std::move(args));
    FollowFeatures(true);
}

// StartGame and ReplaceWith both leave through here, so the feature handlers come off whichever
// way the player goes.
void HomeUI::Close() {
    BaseUI::Close();
    FollowFeatures(false);
}

// One list serves both subscribing and unsubscribing, so the two cannot drift apart. A new feature
// with a marker gets its event added here.
void HomeUI::FollowFeatures(bool follow) {
    Follow(SignManager::Instance().onDaySignDayChanged, this, &HomeUI::OnFeatureChanged, follow);
    Follow(SignManager::Instance().onTotalSignReward, this, &HomeUI::OnFeatureChanged, follow);
    Follow(TaskManager::Instance().onDailyBoxDataChanged, this, &HomeUI::OnFeatureChanged, follow);
    Follow(TaskManager::Instance().onDailyTaskDataChanged, this, &HomeUI::OnFeatureChanged, follow);
    Follow(OfflineManager::Instance().OnGetRewardEvent, this, &HomeUI::UpdateRedPoint, follow);
}

// The order matters: the level item is chosen before InitGameLevel, which uses it to pick the cell
// to focus, and before UpdateGameLevel, which prints its texts.
void HomeUI::UpdateUI() {
    ++showCount;
    Log::Info("HomeUI  UpdateUI~~~~~~~~~~~~~~~");
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusic(AudioType::BgMusic, true, 0.5f, 1);
    if (topBarUI) topBarUI->UpdateUI();
    const int saved = PlayerInfo::Instance().CurrentGameLevel();
    // A saved level of the daily instance has no cell on this carousel, so the highest main level
    // stands in for it: a saved 7 stays 7, while a saved 1001 gives MaxGameLevel().
    currentGameLevel = saved <= kLastMainLevelId ? saved : GameLevelManager::Instance().MaxGameLevel();
    currentGameLevelItemData = GetGameLevelItemData(currentGameLevel);
    InitGameLevel();
    UpdateGameLevel();
    UpdateBtn();
    if (showCount >= 2) CheckRateUI();
    UpdateRedPoint();
    PlayerManager::Instance().CheckLevelReward();
    // Asked last: a dialog queued behind the question would open under the battle its "yes"
    // starts, and hold every dialog of that run behind it.
    CheckCurrentLevelData();
}

// The list is rebuilt on each refresh; without the clear, a second refresh would append every main
// level again. It is filled even when there is no scroll view, since LevelIndex and
// OnSelectionChanged read it.
void HomeUI::InitGameLevel() {
    GameLevelItemDataList.clear();
    for (const ConfigGameLevel& row : ConfigGameLevel::datas()) {
        if (row.GameLevelType == kMainLevelType)
            GameLevelItemDataList.push_back(GetGameLevelItemData(row.Id));
    }
    if (!scrollView) return;
    // Connected before the data and the selection are set, so a focus change that either of them
    // reports already finds its handler. The index it passes is a position in
    // GameLevelItemDataList, not a level id.
    scrollView->OnSelectionChanged([this](int index) { OnSelectionChanged(index); });
    scrollView->UpdateData(GameLevelItemDataList);
    const ConfigGameLevel* row = currentGameLevelItemData ? currentGameLevelItemData->Config : nullptr;
    ScrollViewSelectCell(row && row->GameLevelType == kMainLevelType ? LevelIndex(row->Id) : 0);
}

// Called by the refresh and by each accepted focus change. An item whose level has no table row
// leaves the previous texts standing.
void HomeUI::UpdateGameLevel() {
    if (!currentGameLevelItemData || !currentGameLevelItemData->Config) return;
    const ConfigGameLevel& row = *currentGameLevelItemData->Config;
    SetText(GameLevelTitleText, Localization::GetString(row.Name));
    SetText(GameLevelDescText, Localization::GetString(row.Desc));
    const GameLevelData& record = *currentGameLevelItemData->Data;
    // A level whose pass award count is above zero shows the passed text; otherwise the line gives
    // the longest time played, formatted from the record.
    SetText(
        GameLevelTimeText,
        record.HasAwardPassLevel > 0
            ? Localization::GetString("PassLevel")
            : Localization::GetString("MaxPlayTime", Utils::GetMSTime2(static_cast<float>(record.MaxTime))));
}

void HomeUI::CheckCurrentLevelData() {
    // Every refresh would queue the question again: a second copy would open over the battle the
    // first answer started.
    if (PlayerInfo::Instance().CurrentGameTime() <= 0 || resumeQuestionQueued) return;
    // The flag below is set only once there is a manager to queue the question, so without one a
    // later refresh can still ask.
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    resumeQuestionQueued = true;
    // The dialog may be answered after this screen is gone. The weak handle then yields null and
    // the answer is dropped. Both button callbacks hold their own copy of the lambda, because this
    // function has returned long before either runs.
    eng::Weak<HomeUI> self = this;
    const auto answer = [self](bool resume) {
        if (HomeUI* home = self.Get()) home->ResumeAnswered(resume);
    };
    ui->OpenQueueYesNoButtonDialog(
        "", Localization::GetString("ContinueGame"), "", [answer] { answer(true); }, "",
        [answer] { answer(false); });
}

void HomeUI::ResumeAnswered(bool resume) {
    // Cleared before the checks below, so an answer that ends up ignored does not stop a later
    // refresh from asking again.
    resumeQuestionQueued = false;
    // The answer counts only for the run it was asked about, and never in the middle of a battle.
    const float saved = PlayerInfo::Instance().CurrentGameTime();
    GameManager* battle = GameManager::Instance();
    if (saved <= 0 || !battle || GameManager::GetGameState() != GameState::Idle) return;
    if (!resume) {
        battle->ResetGame();
        return;
    }
    // The saved level is resumed, without spending energy.
    battle->SetGameTime(saved);
    // The profile's current level is left untouched on this path, so the level focused on the
    // carousel has no influence on which run is resumed.
    StartGame();
}

// Three outcomes: too little energy opens the energy dialog, an unlocked level starts, a locked
// one moves the focus back to the highest level. With a cost of 5, a player holding 4 is turned
// away and one holding 5 starts and is left with 0. Energy is taken only once the level is known
// to be unlocked.
void HomeUI::OnStartButtonClick() {
    Log::Info("OnStartButtonClick");
    ClickSound();
    PlayerInfo& profile = PlayerInfo::Instance();
    // Energy first: a locked level with too little energy asks for energy, not for the level.
    if (profile.EnergyNum() < kEnergyCost) {
        OpenScreen(UIID::EnergyDialog);
        return;
    }
    if (currentGameLevelItemData && currentGameLevelItemData->Data->Unlock()) {
        profile.RemoveEnergy(kEnergyCost);
        // Set before StartGame, which saves the profile and reports its current level. The clock
        // is put to zero for a fresh run, where the resume path passes the saved time instead.
        profile.SetCurrentGameLevel(currentGameLevelItemData->Config->Id);
        if (GameManager* battle = GameManager::Instance()) battle->SetGameTime(0);
        StartGame();
        return;
    }
    Tip(Localization::GetString("LockGameLevelTip"));
    const int maxLevel = GameLevelManager::Instance().MaxGameLevel();
    currentGameLevelItemData = GetGameLevelItemData(maxLevel);
    // The cell index is derived from the id here, so level 3 selects cell 2. This relies on main
    // levels being numbered from 1 without gaps, in table order.
    ScrollViewSelectCell(maxLevel - 1);
}

// Callers must have set the battle clock, and the profile's level if it changes, beforehand. Home
// closes first, so task progress counted further down no longer reaches its marker handlers.
void HomeUI::StartGame() {
    Close();
    if (GameManager* battle = GameManager::Instance()) battle->StartGame();
    OpenScreen(UIID::InGameUI);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusic(AudioType::BgMusic2, true, 1.5f, 1);
    PlayerInfo& profile = PlayerInfo::Instance();
    // Writes out the energy and level that the start button has just changed in the profile.
    profile.SaveData();
    TaskManager::Instance().UpdateDailyTaskData(kPlayMainGameTask, 1);
    GuideManager::Instance().UpdateGuideData(GuideType::GamePlayBtn);
    EventManager::DataReport(EventManager::ACTION_GAME_START, NumberText::Integer(profile.CurrentGameLevel()),
                             "");
}

// The item is new on each call but receives the address of the manager's own record, so items made
// for the same level refer to one record. The table row can be null for an unknown id, which is
// why users check Config.
std::shared_ptr<GameLevelItemData> HomeUI::GetGameLevelItemData(int levelId) const {
    return std::make_shared<GameLevelItemData>(ConfigGameLevel::GetByKey(levelId),
                                               &GameLevelManager::Instance().GetGameLevelData(levelId));
}

// Searches by id, since a position in the list need not follow from the id. A missing level gives
// 0, the same answer as the first cell, so the result alone does not prove the level is listed.
int HomeUI::LevelIndex(int levelId) const {
    for (std::size_t i = 0; i < GameLevelItemDataList.size(); ++i) {
        const auto* item = dynamic_cast<const GameLevelItemData*>(GameLevelItemDataList[i].get());
        if (item && item->Config && item->Config->Id == levelId) return static_cast<int>(i);
    }
    return 0;
}

void HomeUI::ScrollViewSelectCell(int index) {
    if (scrollView) scrollView->SelectCell(index);
}

void HomeUI::OnSelectionChanged(int index) {
    Log::Info([index] { return "Selected item info: index " + NumberText::Integer(index); });
    if (index < 0 || index >= static_cast<int>(GameLevelItemDataList.size())) return;
    auto item = std::dynamic_pointer_cast<GameLevelItemData>(GameLevelItemDataList[index]);
    if (!item) return;
    // From here on the start button acts on this level. The profile's saved level changes only
    // when the battle is actually started.
    currentGameLevelItemData = std::move(item);
    UpdateGameLevel();
}

// Locked features are shown in two ways: shop, equipment, image and attributes stay visible under
// a lock mark and answer a tap with a message, while tasks, offline rewards and the daily instance
// are hidden altogether.
void HomeUI::UpdateBtn() {
    Enable(imgShopLock, !Unlocked(UnlockType::ShopBtn));
    Enable(imgEquipLock, !Unlocked(UnlockType::EquipBtn));
    Enable(imgImageLock, !Unlocked(UnlockType::ImageBtn));
    Enable(imgCharacterAttrLock, !Unlocked(UnlockType::CharacterAttrBtn));
    Show(btnTask, Unlocked(UnlockType::TaskBtn));
    Show(playBtnGuideObj, GuideManager::Instance().HasGuide(GuideType::GamePlayBtn));
    Show(characterAttrBtnGuideObj, GuideManager::Instance().HasGuide(GuideType::CharacterAttrBtn));
    // Sharing is not there yet: no share button.
    Show(btnShare, false);
    Show(btnOffline, Unlocked(UnlockType::OfflineBtn));
    Show(btnDailyInstance, Unlocked(UnlockType::DailyInstanceBtn));
}

// Asks the managers afresh for every marker, so it can run after any event without knowing what
// changed.
void HomeUI::UpdateRedPoint() {
    Show(signRedObj, SignManager::Instance().HasSignReward());
    Show(taskRedObj, TaskManager::Instance().HasReward());
    Show(equipRedObj, EquipManager::Instance().HasRedPonit());
    Show(characterAttrRedObj, CharacterAttrManager::Instance().CanUpgradeAttr());
    // A locked shop points at nothing, whatever it holds.
    Show(shopRedObj, ShopManager::Instance().HasRedpoint() && Unlocked(UnlockType::ShopBtn));
    Show(offlineRedObj, OfflineManager::Instance().HasRedPoint());
    Show(dailyInstanceRedObj, DailyInstanceManager::Instance().HasRedPoint());
}

// Requires level 5 or higher, a channel that allows rating, no rating so far and no prompt yet
// today: level 4 gets none.
void HomeUI::CheckRateUI() {
    PlayerInfo& profile = PlayerInfo::Instance();
    if (profile.PlayerLevel() < kRateLevel || !ChannelManager::Instance().ShowRate() ||
        profile.Ratetimes() != 0 || profile.HasShownRatePopupToday())
        return;
    // Marked when the prompt is queued, not when it appears, so another refresh while it waits
    // does not queue a second one.
    profile.SetHasShownRatePopupToday(true);
    if (UIManager* ui = UIManager::Instance()) ui->OpenQueueUI(UIID::RateDialog);
}

void HomeUI::ReplaceWith(UIID screen) {
    UIManager* ui = UIManager::Instance();
    // Closing first and finding no screen would leave the player before an empty canvas.
    if (!ui || !ui->Get(screen, false)) return;
    // This must be the overriding Close, which also drops the feature subscriptions; calling the
    // base version would leave the handlers attached.
    Close();
    ui->OpenUI(screen);
}

void HomeUI::OnSettingBtnClick() {
    ClickSound();
    OpenScreen(UIID::SettingDialog);
}

void HomeUI::OnCharacterAttrBtnClick() {
    ClickSound();
    if (!Unlocked(UnlockType::CharacterAttrBtn)) {
        UnlockManager::Instance().UnlockTip(UnlockType::CharacterAttrBtn);
        return;
    }
    ReplaceWith(UIID::CharacterAttributeUI);
    // Tells the guide that the button was used. The guide hand itself is re-evaluated in UpdateBtn
    // on the next refresh of this screen.
    GuideManager::Instance().UpdateGuideData(GuideType::CharacterAttrBtn);
}

void HomeUI::OnEquipmentBtnClick() {
    ClickSound();
    if (!Unlocked(UnlockType::EquipBtn)) {
        UnlockManager::Instance().UnlockTip(UnlockType::EquipBtn);
        return;
    }
    ReplaceWith(UIID::EquipmentUI);
}

void HomeUI::OnShopBtnClick() {
    ClickSound();
    if (!Unlocked(UnlockType::ShopBtn)) {
        UnlockManager::Instance().UnlockTip(UnlockType::ShopBtn);
        return;
    }
    ReplaceWith(UIID::ShopUI);
}

void HomeUI::OnImageBtnClick() {
    ClickSound();
    if (!Unlocked(UnlockType::ImageBtn)) {
        Tip(Localization::GetString("ComeSoon"));
        return;
    }
    ReplaceWith(UIID::ImageUI);
}

// No lock check as in the handlers above: UpdateBtn hides this button until the feature is
// unlocked.
void HomeUI::OnDailyinstanceBtnClick() {
    ClickSound();
    ReplaceWith(UIID::DailyinstanceUI);
}

void HomeUI::OnSignedBtnClick() {
    ClickSound();
    OpenScreen(UIID::SignedUI);
}

void HomeUI::OnTaskBtnClick() {
    ClickSound();
    OpenScreen(UIID::TaskUI);
}

void HomeUI::OnOfflineBtnClick() {
    ClickSound();
    OpenScreen(UIID::OfflineRewardsUI);
}

void HomeUI::OnDebugBtnClick() {
    ClickSound();
    // The developer menu grants anything: it opens in developer builds only.
    if (PlayerData::IsDebug) OpenScreen(UIID::DebugDialog);
}

void HomeUI::OnGameLevelClick() {
    OpenScreen(UIID::GameLevelUI);
}
