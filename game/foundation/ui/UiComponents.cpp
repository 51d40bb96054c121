#include "game/foundation/ui/UiComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/foundation/ui/UIManager.h"

void RegisterUiComponents() {
    eng::ComponentRegistry::Register<UIManager>("UIManager");
}
