/*
 * Registers the award dialogs and cells under the names templates use, and binds the OK button of
 * each dialog. Both handlers share one method name, so the class name in the key keeps them apart.
 */
#include "game/meta/AwardComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/UiActions.h"
#include "game/meta/AwardItemCell.h"
#include "game/meta/AwardItemDialog.h"
#include "game/meta/ItemCell.h"

void RegisterAwardComponents() {
    eng::ComponentRegistry::Register<AwardItemDialog>("AwardItemDialog");
    eng::ComponentRegistry::Register<AwardItemTipDialog>("AwardItemTipDialog");
    eng::ComponentRegistry::Register<AwardItemCell>("AwardItemCell");
    eng::ComponentRegistry::Register<ItemCell>("ItemCell");
    eng::UiActions::Register("AwardItemDialog", "OnOKBtnClick", &AwardItemDialog::OnOKBtnClick);
    eng::UiActions::Register("AwardItemTipDialog", "OnOKBtnClick", &AwardItemTipDialog::OnOKBtnClick);
}
