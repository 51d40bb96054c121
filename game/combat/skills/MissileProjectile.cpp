/*
 * Flies a missile with its body collider on and swaps that for the blast collider at the first
 * hit. Init asks the owning skill for a target and launches, Damage starts the burst and schedules
 * the end, and Destroy switches both colliders off before the return to the pool. The blast
 * collider is also state: Hurts reads it once the flight is over.
 */
#include "game/combat/skills/MissileProjectile.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/Monster.h"
#include "game/combat/SkillManager.h"
#include "game/combat/skills/MissileSkill.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/log/Log.h"

void MissileProjectile::ReadFields(const eng::Fields& fields) {
    ThrownProjectile::ReadFields(fields);
    fields.Ref("circleCollider2D", circleCollider2D);
    fields.Ref("boxCollider2D", boxCollider2D);
}

void MissileProjectile::Init(const ConfigProjectile* row, BaseSkill* owner) {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayAudio(AudioType::Rocket, kRocketVolume, false, 1);
    BasePlayerProjectile::Init(row, owner);
    auto* missiles = dynamic_cast<MissileSkill*>(owner);
    const Monster* target = missiles ? missiles->FindEnemy() : nullptr;
    const eng::Vec2 at = target ? target->transform().position().xy() : eng::Vec2{};
    // A null pointer means no target, which keeps that case apart from a monster standing at (0,
    // 0).
    Launch(target ? &at : nullptr);
    // Destroy left both colliders off, so a reused missile needs its body switched on again.
    SetColliders(false, true);
}

void MissileProjectile::Damage(DamageType type) {
    // Further contacts, such as those of the blast itself, must not restart the burst or its
    // timer.
    if (isDamage) return;
    BasePlayerProjectile::Damage(type);
    Log::Info([this] { return "MissileProjectile Damage name:" + gameObject().name(); });
    const float t = PlayBurst(kBurstWithoutModel);
    // This ends the flight; from here on Hurts depends on the blast collider alone, which stays on
    // until Destroy.
    isPlaying = false;
    SetColliders(true, false);
    DestroyLater(t);
}

void MissileProjectile::Destroy() {
    if (isDestroy) return;
    SetColliders(false, false);
    ReturnToPool("MissileProjectile Destroy name:");
}

bool MissileProjectile::Hurts() const {
    return isPlaying || (circleCollider2D && circleCollider2D->enabled());
}

float MissileProjectile::AttackBonus() const {
    return SkillManager::Instance().GetSkillDataNum2(SkillType::MissileSkill);
}

void MissileProjectile::SetColliders(bool blast, bool body) {
    if (circleCollider2D) circleCollider2D->SetEnabled(blast);
    if (boxCollider2D) boxCollider2D->SetEnabled(body);
}
