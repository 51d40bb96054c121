#include "game/combat/skills/GunProjectile.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/SkillManager.h"
#include "game/foundation/config/ConfigProjectile.h"
#include "game/foundation/log/Log.h"

void GunProjectile::ReadFields(const eng::Fields& fields) {
    BasePlayerProjectile::ReadFields(fields);
    fields.Ref("circleCollider2D", circleCollider2D);
}

void GunProjectile::Init(const ConfigProjectile* row, BaseSkill* owner) {
    BasePlayerProjectile::Init(row, owner);
    // A pooled bullet that burst last time would otherwise fly this shot with the burst's reach.
    if (circleCollider2D) circleCollider2D->SetEnabled(false);
    tempTime = 0;
    gameObject().SetActive(true);
    AimFromBulletRoot(owner, v2Dir);
}

void GunProjectile::Tick(float delta) {
    // The end of the flight counts as a hit: it bursts there with GunBomb.
    if (isPlaying) FlyStraight(delta, tempTime, v2Dir);
}

void GunProjectile::Damage(DamageType /*type*/) {
    if (isDamage) return;
    BasePlayerProjectile::Damage(DamageType::None);
    Log::Info([this] { return "GunProjectile Damage name:" + gameObject().name(); });
    const float bomb = SkillManager::Instance().GetSkillDataNum(SkillType::GunBomb);
    if (circleCollider2D) circleCollider2D->SetEnabled(bomb > 0);
    // A despawn cancels the pending end, so it can never end a later use of this object.
    if (bomb > 0)
        Invoke(&GunProjectile::Destroy, kBurstTime);
    else
        Destroy();
}

void GunProjectile::Destroy() {
    ReturnToPool("GunProjectile Destroy name:");
}
