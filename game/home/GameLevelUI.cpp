/*
 * Runs the level selection screen, from filling the carousel to saving the choice. A refresh
 * builds one item per config row and selects the player's current level, and each selection change
 * updates the texts and remembers the item in data. Only the select button writes that choice to
 * the player's profile; the back button leaves without saving. Both then close this screen and
 * open the home screen.
 */
#include "game/home/GameLevelUI.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/battle/GameLevelItemData.h"
#include "game/battle/GameLevelManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/config/ConfigGameLevel.h"
#include "game/foundation/localization/Localization.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/ui/UIManager.h"
#include "game/foundation/util/NumberText.h"
#include "game/foundation/ui/FocusView.h"

namespace {

void SetText(eng::Text* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void ClickSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayAudio(AudioType::ButtonClick, 1, false, 1);
}

}  // namespace

void GameLevelUI::ReadFields(const eng::Fields& fields) {
    fields.Ref("TitleText", TitleText);
    fields.Ref("DescText", DescText);
    fields.Ref("scrollView", scrollView);
    fields.Ref("SelectBtn", SelectBtn);
    fields.Ref("lockedTip", lockedTip);
}

// The arguments are dropped, and the base class is opened with none.
void GameLevelUI::Open(std::optional<UIArgs> /*args*/) {
    BaseUI::Open(std::nullopt);
}

void GameLevelUI::UpdateUI() {
    Log::Info("GameLevelUI  UpdateUI~~~~~~~~~~~~~~~");
    SetText(lockedTip, "");
    GameLevelItemDataList.clear();
    for (const ConfigGameLevel& row : ConfigGameLevel::datas()) {
        // Items follow the order of the config rows, so a carousel index is also a row's position
        // in the table.
        GameLevelItemDataList.push_back(std::make_shared<GameLevelItemData>(
            &row, &GameLevelManager::Instance().GetGameLevelData(row.Id)));
    }
    if (!scrollView) return;
    // Set before SelectCell, so that the first selection already reaches OnSelectionChanged and
    // fills the texts.
    scrollView->OnSelectionChanged([this](int index) { OnSelectionChanged(index); });
    scrollView->UpdateData(GameLevelItemDataList);
    // Levels count from 1 and cells from 0: level 3 selects cell 2. This relies on the rows being
    // in id order without gaps.
    scrollView->SelectCell(PlayerInfo::Instance().CurrentGameLevel() - 1);
}

void GameLevelUI::OnSelectionChanged(int index) {
    Log::Info([index] { return "Selected item info: index " + NumberText::Integer(index); });
    std::shared_ptr<GameLevelItemData> item;
    if (index >= 0 && index < static_cast<int>(GameLevelItemDataList.size()))
        item = std::dynamic_pointer_cast<GameLevelItemData>(GameLevelItemDataList[index]);
    // With no usable item the labels keep their old text, and the cleared data stops OnSelectClick
    // from saving a level.
    if (!item || !item->Config) {
        data = nullptr;
        return;
    }
    data = item;
    SetText(TitleText, Localization::GetString(item->Config->Name));
    SetText(DescText, Localization::GetString(item->Config->Desc));
    const bool unlocked = item->Data->Unlock();
    if (SelectBtn) SelectBtn->SetActive(unlocked);
    // A locked level is still remembered in data, but its select button is hidden. The tip is
    // given the id before it: level 4 passes 3.
    SetText(lockedTip, unlocked ? "" : Localization::GetString("GameLevelLockTip", item->Config->Id - 1));
}

void GameLevelUI::OnSelectClick() {
    Log::Info("OnSelectClick111111");
    ClickSound();
    if (data) {
        // The level is set before SaveData so that the save includes it. With no data the saved
        // choice stays, and the screen still goes home.
        PlayerInfo::Instance().SetCurrentGameLevel(data->Config->Id);
        PlayerInfo::Instance().SaveData();
    }
    BackHome();
}

void GameLevelUI::OnBackClick() {
    ClickSound();
    BackHome();
}

void GameLevelUI::BackHome() {
    Close();
    if (UIManager* ui = UIManager::Instance()) ui->OpenUI(UIID::HomeUI);
}
