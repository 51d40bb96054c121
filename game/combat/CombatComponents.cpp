#include "game/combat/CombatComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/SkillController.h"
#include "game/combat/SkillManager.h"
#include "game/foundation/profile/PlayerInfo.h"
#include "game/foundation/profile/PlayerInfoKey.h"

void RegisterCombatComponents() {
    eng::ComponentRegistry::Register<SkillController>("SkillController");
    eng::ComponentRegistry::Register<ProjectileManager>("ProjectileManager");
    // The skill book is made on first use; a load or save that needs its record makes it.
    PlayerInfo::Instance().SetEntryOwner(PlayerInfo::Key::AllSkillData, [] { SkillManager::Instance(); });
}
