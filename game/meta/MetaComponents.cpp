/*
 * Registers the top bar component and its three button handlers under the names that templates
 * use, and ties the guide record to its manager.
 */
#include "game/meta/MetaComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/UiActions.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/profile/PlayerInfoKey.h"
#include "game/meta/GuideManager.h"
#include "game/meta/TopBarUI.h"

void RegisterMetaComponents() {
    eng::ComponentRegistry::Register<TopBarUI>("TopBarUI");
    eng::UiActions::Register("TopBarUI", "OnSettingBtnClick", &TopBarUI::OnSettingBtnClick);
    eng::UiActions::Register("TopBarUI", "OnEnergyBtnClick", &TopBarUI::OnEnergyBtnClick);
    eng::UiActions::Register("TopBarUI", "OnShopBtnClick", &TopBarUI::OnShopBtnClick);
    // Calling Instance is enough: the GuideManager constructor registers the entry's save and load
    // callbacks.
    PlayerInfo::Instance().SetEntryOwner(PlayerInfo::Key::GuideData, [] { GuideManager::Instance(); });
}
