/*
 * Shows the owned skills as two rows of cells and handles the buttons of the pause screen. Each
 * refresh fetches the rows from the skill book through SkillItem, fills the cells with them and
 * then saves the profile. The cells are made on the first refresh and reused by the later ones.
 * Quitting goes through a yes/no question, and its confirmation ends the run before this screen
 * and the HUD close.
 */
#include "game/battle/screens/PauseUI.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/GameManager.h"
#include "game/battle/screens/SkillItem.h"
#include "game/combat/BigSkillType.h"
#include "game/foundation/localization/Localization.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/ui/UIManager.h"

void PauseUI::ReadFields(const eng::Fields& fields) {
    fields.Get("cellTemplate", cellTemplate);
    fields.Ref("activeSkillRoot", activeSkillRoot);
    fields.Ref("passiveSkillRoot", passiveSkillRoot);
}

void PauseUI::UpdateUI() {
    FillRow(activeSkillItems, activeSkillRoot, SkillItem::OwnedRows(BigSkillType::PlayerActiveSkill));
    FillRow(passiveSkillItems, passiveSkillRoot, SkillItem::OwnedRows(BigSkillType::PlayerPassiveSkill));
    PlayerInfo::Instance().SaveData();
}

void PauseUI::FillRow(std::vector<SkillItem*>& cells, eng::Transform* root,
                      const std::vector<const ConfigSkill*>& rows) {
    // A row that already has cells skips this block, so reopening the screen adds no copies.
    // Without a template the row stays empty, and the next refresh tries the load again.
    if (cells.empty() && root) {
        const auto prototype = eng::Resources::Load<eng::Template>(cellTemplate);
        if (!prototype) Log::Error("PauseUI: no skill cell template at \"" + cellTemplate + "\"");
        for (int i = 0; prototype && i < kCellsPerRow; ++i) {
            eng::GameObject* copy = eng::Instantiate(*prototype, root);
            copy->SetActive(false);
            copy->transform().SetLocalScale({1, 1, 1});
            // Side by side, centred on the root (there is no layout component to place them).
            const auto* rect = eng::AsRect(copy->transform());
            const float width = rect ? rect->sizeDelta().x : 0;
            // With a width of 100 and five cells the x positions are -200, -100, 0, 100 and 200.
            copy->transform().SetLocalPosition(
                {(static_cast<float>(i) - (kCellsPerRow - 1) / 2.0f) * width, 0, 0});
            if (auto* cell = copy->GetComponent<SkillItem>()) cells.push_back(cell);
        }
    }
    // Hide the whole row first: Init turns on only the cells it fills, so a shorter list would
    // otherwise leave old skills on show.
    for (SkillItem* cell : cells)
        cell->gameObject().SetActive(false);
    for (std::size_t i = 0; i < rows.size() && i < cells.size(); ++i)
        cells[i]->Init(rows[i], false);
}

void PauseUI::OnContinueClick() {
    // The battle plays again when the pause was this screen's and nothing else holds it.
    Close();
}

void PauseUI::OnSkillStatClick() {
    if (UIManager* ui = UIManager::Instance()) ui->OpenUI(UIID::SkillStatDialog);
}

void PauseUI::OnExitBtnClick() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    // The answer arrives later, when this screen may be gone, so the callback holds it weakly and
    // does nothing then.
    eng::Weak<PauseUI> self = this;
    ui->OpenYesNoButtonDialog(
        "", Localization::GetString("QuitConfirmGame"), "",
        [self] {
            if (PauseUI* pause = self.Get()) pause->QuitBattle();
        },
        "", nullptr);
}

void PauseUI::QuitBattle() {
    // Lost first, so that closing the pause screen finds the run over and does not resume it.
    if (GameManager* battle = GameManager::Instance()) battle->GameOverFail();
    Close();
    if (UIManager* ui = UIManager::Instance()) ui->CloseUI(UIID::InGameUI);
}
