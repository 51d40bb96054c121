#include "game/combat/CombatComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/SkillController.h"

void RegisterCombatComponents() {
    eng::ComponentRegistry::Register<SkillController>("SkillController");
    eng::ComponentRegistry::Register<ProjectileManager>("ProjectileManager");
}
