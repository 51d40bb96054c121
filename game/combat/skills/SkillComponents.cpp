/*
 * Fills two separate tables: SkillFactory maps a SkillType to a function that builds the skill,
 * and the engine's ComponentRegistry maps a string to a projectile or weapon class. The skills are
 * made by instantiations of one small template. A skill that comes with its own projectile
 * therefore needs an entry in both tables.
 */
#include "game/combat/skills/SkillComponents.h"

#include <memory>

#include "engine/resources/ComponentRegistry.h"
#include "game/combat/SkillFactory.h"
#include "game/combat/skills/ArmorProjectile.h"
#include "game/combat/skills/ArmorSkill.h"
#include "game/combat/skills/BroadswordProjectile.h"
#include "game/combat/skills/BroadswordSkill.h"
#include "game/combat/skills/BroadswordWeapon.h"
#include "game/combat/skills/FireGunProjectile.h"
#include "game/combat/skills/FireGunSkill.h"
#include "game/combat/skills/FireProjectile.h"
#include "game/combat/skills/FireSkill.h"
#include "game/combat/skills/FlyingDiskProjectile.h"
#include "game/combat/skills/FlyingDiskSkill.h"
#include "game/combat/skills/FusheProjectile.h"
#include "game/combat/skills/FusheSkill.h"
#include "game/combat/skills/GunProjectile.h"
#include "game/combat/skills/GunSkill.h"
#include "game/combat/skills/GunWeapon.h"
#include "game/combat/skills/MissileProjectile.h"
#include "game/combat/skills/MissileSkill.h"
#include "game/combat/skills/RanshaodanProjectile.h"

namespace {

// Whatever the skill, an instantiation has the same plain signature, so its address can be given
// to the factory; the unique_ptr passes ownership to the caller. Skill must derive from BaseSkill
// and have a default constructor, or this does not compile.
template <class Skill>
std::unique_ptr<BaseSkill> Make() {
    return std::make_unique<Skill>();
}

}  // namespace

void RegisterSkillComponents() {
    SkillFactory::Register(SkillType::BroadswordSkill, &Make<BroadswordSkill>);
    // The string is independent of the class name, so a renamed class still matches existing
    // templates as long as its string here stays the same.
    eng::ComponentRegistry::Register<BroadswordProjectile>("BroadswordProjectile");
    eng::ComponentRegistry::Register<BroadswordWeapon>("BroadswordWeapon");
    SkillFactory::Register(SkillType::GunSkill, &Make<GunSkill>);
    eng::ComponentRegistry::Register<GunProjectile>("GunProjectile");
    eng::ComponentRegistry::Register<GunWeapon>("GunWeapon");
    SkillFactory::Register(SkillType::FireGunSkill, &Make<FireGunSkill>);
    eng::ComponentRegistry::Register<FireGunProjectile>("FireGunProjectile");
    SkillFactory::Register(SkillType::ArmorSkill, &Make<ArmorSkill>);
    eng::ComponentRegistry::Register<ArmorProjectile>("ArmorProjectile");
    SkillFactory::Register(SkillType::FusheSkill, &Make<FusheSkill>);
    eng::ComponentRegistry::Register<FusheProjectile>("FusheProjectile");
    SkillFactory::Register(SkillType::MissileSkill, &Make<MissileSkill>);
    eng::ComponentRegistry::Register<MissileProjectile>("MissileProjectile");
    SkillFactory::Register(SkillType::FireSkill, &Make<FireSkill>);
    // Two projectile classes go with FireSkill; this one is thrown and reports its burst back to
    // the skill that owns it.
    eng::ComponentRegistry::Register<RanshaodanProjectile>("RanshaodanProjectile");
    eng::ComponentRegistry::Register<FireProjectile>("FireProjectile");
    SkillFactory::Register(SkillType::FlyingDiskSkill, &Make<FlyingDiskSkill>);
    eng::ComponentRegistry::Register<FlyingDiskProjectile>("FlyingDiskProjectile");
}
