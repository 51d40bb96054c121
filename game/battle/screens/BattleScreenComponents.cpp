/*
 * Ties strings to the battle screens' classes and to their button handlers, so that both can be
 * found by name at run time. Component types go to ComponentRegistry under one name, handlers to
 * UiActions under a class name and a method name.
 */
#include "game/battle/screens/BattleScreenComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/UiActions.h"
#include "game/battle/screens/AwardItemCell.h"
#include "game/battle/screens/GameOverUI.h"
#include "game/battle/screens/InGameUI.h"
#include "game/battle/screens/PauseUI.h"
#include "game/battle/screens/ReviveDialog.h"
#include "game/battle/screens/SkillDialog.h"
#include "game/battle/screens/SkillItem.h"

// Call it before loading a template that uses these names. A new screen needs its component line
// and one action line for each handler its buttons call.
void RegisterBattleScreenComponents() {
    eng::ComponentRegistry::Register<AwardItemCell>("AwardItemCell");
    eng::ComponentRegistry::Register<GameOverUI>("GameOverUI");
    eng::ComponentRegistry::Register<InGameUI>("InGameUI");
    // ItemCell has an entry of its own because it is a separate component, which AwardItemCell
    // reaches through its itemCell reference.
    eng::ComponentRegistry::Register<ItemCell>("ItemCell");
    eng::ComponentRegistry::Register<PauseUI>("PauseUI");
    eng::ComponentRegistry::Register<ReviveDialog>("ReviveDialog");
    eng::ComponentRegistry::Register<SkillDialog>("SkillDialog");
    eng::ComponentRegistry::Register<SkillItem>("SkillItem");
    // The compiler checks the member pointer but not the two strings: a name that differs from the
    // template's shows up only when the program runs. A C++ method can be renamed as long as its
    // string stays.
    eng::UiActions::Register("GameOverUI", "OnHomeButtonClick", &GameOverUI::OnHomeButtonClick);
    // A second action beside OnHomeButtonClick with the same effect. The string follows the
    // method's spelling letter for letter, and a template that names it needs exactly this form.
    eng::UiActions::Register("GameOverUI", "OnHombeBtnClick", &GameOverUI::OnHombeBtnClick);
    eng::UiActions::Register("GameOverUI", "OnEquipBtnClick", &GameOverUI::OnEquipBtnClick);
    eng::UiActions::Register("GameOverUI", "OnGetRewardVideoBtnClick", &GameOverUI::OnGetRewardVideoBtnClick);
    eng::UiActions::Register("InGameUI", "OnPauseBtnClick", &InGameUI::OnPauseBtnClick);
    eng::UiActions::Register("PauseUI", "OnContinueClick", &PauseUI::OnContinueClick);
    eng::UiActions::Register("PauseUI", "OnExitBtnClick", &PauseUI::OnExitBtnClick);
    eng::UiActions::Register("PauseUI", "OnSkillStatClick", &PauseUI::OnSkillStatClick);
    eng::UiActions::Register("ReviveDialog", "OnReviveBtnClick", &ReviveDialog::OnReviveBtnClick);
    eng::UiActions::Register("ReviveDialog", "OnVideoBtnClick", &ReviveDialog::OnVideoBtnClick);
    eng::UiActions::Register("ReviveDialog", "OnExitClick", &ReviveDialog::OnExitClick);
    eng::UiActions::Register("SkillDialog", "OnChangeSkillsVideoBtnClick",
                             &SkillDialog::OnChangeSkillsVideoBtnClick);
    eng::UiActions::Register("SkillDialog", "OnGetAllVideoBtnClick", &SkillDialog::OnGetAllVideoBtnClick);
    // The handler belongs to SkillItem and not to SkillDialog, so a press is handled by the item
    // it was made on.
    eng::UiActions::Register("SkillItem", "OnStudySkill", &SkillItem::OnStudySkill);
}
