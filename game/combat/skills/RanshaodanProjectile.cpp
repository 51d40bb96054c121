/*
 * Takes one bomb from launch to its return to the pool. Init does the base setup, then launches it
 * and turns its collider off. Damage starts the burst, tells the owning skill and schedules
 * Destroy for when the burst's time is up.
 */
#include "game/combat/skills/RanshaodanProjectile.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/foundation/log/Log.h"

namespace {

// A zero target means the skill named none.
constexpr float kNoTarget = 1e-10f;

}  // namespace

void RanshaodanProjectile::ReadFields(const eng::Fields& fields) {
    ThrownProjectile::ReadFields(fields);
    fields.Ref("circleCollider2D", circleCollider2D);
}

void RanshaodanProjectile::Init(const ConfigProjectile* row, BaseSkill* owner) {
    BasePlayerProjectile::Init(row, owner);
    // The squared length is compared, so a target counts as unset only within about 0.00001 units
    // of the origin.
    Launch(targetV2.SqrLength() < kNoTarget ? nullptr : &targetV2);
    if (circleCollider2D) circleCollider2D->SetEnabled(false);
}

void RanshaodanProjectile::Damage(DamageType type) {
    if (isDamage) return;
    Log::Info([this] { return "RanshaodanProjectile Damage name:" + gameObject().name(); });
    BasePlayerProjectile::Damage(type);
    const float t = PlayBurst(kBurstWithoutModel);
    if (BaseSkill* owner = Skill()) owner->ProjectileDamage(*this);
    gameObject().SetActive(false);
    DestroyLater(t);
}

void RanshaodanProjectile::Destroy() {
    ReturnToPool("RanshaodanProjectile Destroy name:");
}
