#include "app/GameComponents.h"

#include "game/battle/BattleComponents.h"
#include "game/combat/CombatComponents.h"
#include "game/foundation/ui/UiComponents.h"

void RegisterGameComponents() {
    RegisterUiComponents();
    RegisterCombatComponents();
    RegisterBattleComponents();
}
