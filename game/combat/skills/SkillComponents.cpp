#include "game/combat/skills/SkillComponents.h"

#include <memory>

#include "engine/resources/ComponentRegistry.h"
#include "game/combat/SkillFactory.h"
#include "game/combat/skills/BroadswordProjectile.h"
#include "game/combat/skills/BroadswordSkill.h"
#include "game/combat/skills/BroadswordWeapon.h"

namespace {

template <class Skill>
std::unique_ptr<BaseSkill> Make() {
    return std::make_unique<Skill>();
}

}  // namespace

void RegisterSkillComponents() {
    SkillFactory::Register(SkillType::BroadswordSkill, &Make<BroadswordSkill>);
    eng::ComponentRegistry::Register<BroadswordProjectile>("BroadswordProjectile");
    eng::ComponentRegistry::Register<BroadswordWeapon>("BroadswordWeapon");
}
