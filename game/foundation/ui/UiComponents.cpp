/*
 * Connects the names used in scene data to C++ types and click handlers. Components are registered
 * first by type, then single member functions are registered under a component name and an action
 * name. The names are plain literals, so renaming a class in C++ does not change the name looked
 * up, and changing a literal breaks data that still uses the old one.
 */
#include "game/foundation/ui/UiComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/UiActions.h"
#include "game/foundation/ui/ButtonFeedback.h"
#include "game/foundation/ui/ButtonHelp.h"
#include "game/foundation/ui/Cell.h"
#include "game/foundation/ui/FocusView.h"
#include "game/foundation/ui/OkButtonDialog.h"
#include "game/foundation/ui/ScreenAnimation.h"
#include "game/foundation/ui/ScreenSetting.h"
#include "game/foundation/ui/ScrollCellView.h"
#include "game/foundation/ui/TipDialog.h"
#include "game/foundation/ui/UIManager.h"
#include "game/foundation/ui/UIText.h"
#include "game/foundation/ui/YesNoButtonDialog.h"

void RegisterUiComponents() {
    eng::ComponentRegistry::Register<UIManager>("UIManager");
    eng::ComponentRegistry::Register<UIText>("UIText");
    eng::ComponentRegistry::Register<TipDialog>("TipDialog");
    eng::ComponentRegistry::Register<UIScreenPosition>("UIScreenPosition");
    eng::ComponentRegistry::Register<UITweenScale>("UITweenScale");
    eng::ComponentRegistry::Register<UIButtonScale>("UIButtonScale");
    eng::ComponentRegistry::Register<UIButtonOffset>("UIButtonOffset");
    eng::ComponentRegistry::Register<UIButtonRotation>("UIButtonRotation");
    eng::ComponentRegistry::Register<UIButtonActivate>("UIButtonActivate");
    eng::ComponentRegistry::Register<ButtonHelp>("ButtonHelp");
    eng::ComponentRegistry::Register<ScreenSetting>("ScreenSetting");
    eng::ComponentRegistry::Register<Cell>("Cell");
    // Only the two concrete views are registered; their shared base has a protected constructor
    // and takes its scroll timing from them.
    eng::ComponentRegistry::Register<GridView>("GridView");
    eng::ComponentRegistry::Register<ListView>("ListView");
    eng::ComponentRegistry::Register<FocusView>("FocusView");
    eng::ComponentRegistry::Register<OkButtonDialog>("OkButtonDialog");
    eng::ComponentRegistry::Register<YesNoButtonDialog>("YesNoButtonDialog");
    // The first text repeats the name the component was registered under above, so the two should
    // change together.
    eng::UiActions::Register("Cell", "OnCellClick", &Cell::OnCellClick);
    eng::UiActions::Register("OkButtonDialog", "OnOkClick", &OkButtonDialog::OnOkClick);
    // Each button has its own action name, since the handlers take no argument that could tell yes
    // from no.
    eng::UiActions::Register("YesNoButtonDialog", "OnYesClick", &YesNoButtonDialog::OnYesClick);
    eng::UiActions::Register("YesNoButtonDialog", "OnNoClick", &YesNoButtonDialog::OnNoClick);
}
