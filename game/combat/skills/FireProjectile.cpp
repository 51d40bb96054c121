/*
 * Runs a fire area on top of the shared area code, which does the setup, contact handling and
 * return.
 */
#include "game/combat/skills/FireProjectile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/SkillManager.h"
#include "game/foundation/log/Log.h"

void FireProjectile::Init(const ConfigProjectile* row, BaseSkill* owner) {
    BasePlayerProjectile::Init(row, owner);
    const float f = SkillManager::Instance().GetSkillDataNum2(SkillType::FireSkill);
    // Set after the base setup and on all three axes, so a reused area takes the book's current
    // size, not its last one.
    transform().SetLocalScale({f, f, f});
}

void FireProjectile::Destroy() {
    ReturnArea("FireProjectile Destroy name:");
}

void FireProjectile::OnTriggerEnter2D(eng::Collider2D& other) {
    Log::Info([&] { return "FireProjectile enter other:" + other.gameObject().name(); });
    AreaProjectile::OnTriggerEnter2D(other);
}
