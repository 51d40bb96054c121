/*
 * Makes the home start-up, the home screen and the level select with its cell known to the engine
 * by name, then binds the button handlers of the two screens. Nothing is opened or created here:
 * HomeKeeper opens the home screen later, and the handlers run on clicks.
 */
#include "game/home/HomeComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/UiActions.h"
#include "game/home/GameLevelCell.h"
#include "game/home/GameLevelUI.h"
#include "game/home/HomeKeeper.h"
#include "game/home/HomeUI.h"

void RegisterHomeComponents() {
    eng::ComponentRegistry::Register<HomeKeeper>("HomeKeeper");
    eng::ComponentRegistry::Register<HomeUI>("HomeUI");
    eng::ComponentRegistry::Register<GameLevelUI>("GameLevelUI");
    eng::ComponentRegistry::Register<GameLevelCell>("GameLevelCell");
    // A handler is found by the pair of class name and method name. The compiler checks the member
    // pointer but not the two strings, so a renamed method still needs its string kept in step
    // with the templates that use it.
    eng::UiActions::Register("HomeUI", "OnStartButtonClick", &HomeUI::OnStartButtonClick);
    eng::UiActions::Register("HomeUI", "OnSettingBtnClick", &HomeUI::OnSettingBtnClick);
    eng::UiActions::Register("HomeUI", "OnCharacterAttrBtnClick", &HomeUI::OnCharacterAttrBtnClick);
    eng::UiActions::Register("HomeUI", "OnEquipmentBtnClick", &HomeUI::OnEquipmentBtnClick);
    eng::UiActions::Register("HomeUI", "OnShopBtnClick", &HomeUI::OnShopBtnClick);
    eng::UiActions::Register("HomeUI", "OnImageBtnClick", &HomeUI::OnImageBtnClick);
    eng::UiActions::Register("HomeUI", "OnDailyinstanceBtnClick", &HomeUI::OnDailyinstanceBtnClick);
    eng::UiActions::Register("HomeUI", "OnSignedBtnClick", &HomeUI::OnSignedBtnClick);
    eng::UiActions::Register("HomeUI", "OnTaskBtnClick", &HomeUI::OnTaskBtnClick);
    eng::UiActions::Register("HomeUI", "OnOfflineBtnClick", &HomeUI::OnOfflineBtnClick);
    eng::UiActions::Register("HomeUI", "OnDebugBtnClick", &HomeUI::OnDebugBtnClick);
    eng::UiActions::Register("HomeUI", "OnGameLevelClick", &HomeUI::OnGameLevelClick);
    eng::UiActions::Register("GameLevelUI", "OnSelectClick", &GameLevelUI::OnSelectClick);
    eng::UiActions::Register("GameLevelUI", "OnBackClick", &GameLevelUI::OnBackClick);
}
