#include "app/GameComponents.h"

#include "game/battle/BattleComponents.h"
#include "game/combat/CombatComponents.h"
#include "game/foundation/ui/UiComponents.h"
#include "game/platform/sdk/VelorinSdkController.h"

void RegisterGameComponents() {
    RegisterSdkComponents();
    RegisterUiComponents();
    RegisterCombatComponents();
    RegisterBattleComponents();
}
