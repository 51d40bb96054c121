/*
 * Flies one flame of the fire gun. Init takes the burn chance, scale and speed from the skill book
 * and the projectile row, Tick moves the flame until its time is up and hands it back to the pool,
 * and trigger contacts in between may set a monster burning. Init resets the timer and the chance,
 * because a pooled object still holds those of its last use.
 */
#include "game/combat/skills/FireGunProjectile.h"

#include "engine/anim/SkeletonComponent.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/system/Random.h"
#include "game/battle/Monster.h"
#include "game/battle/SkeletalAnimHelp.h"
#include "game/combat/SkillManager.h"
#include "game/foundation/config/ConfigProjectile.h"

void FireGunProjectile::ReadFields(const eng::Fields& fields) {
    BasePlayerProjectile::ReadFields(fields);
    fields.Ref("skeleton", skeleton);
    fields.Get("animName", animName);
    fields.Get("animLoop", animLoop);
    fields.Get("moveSpeedScale", moveSpeedScale);
}

void FireGunProjectile::Init(const ConfigProjectile* row, BaseSkill* owner) {
    BasePlayerProjectile::Init(row, owner);
    const SkillManager& book = SkillManager::Instance();
    fireGunProb = book.GetSkillDataNum(SkillType::FireGunFireMonster);
    tempTime = 0;
    gameObject().SetActive(true);
    AimFromBulletRoot(owner, v2Dir);
    if (skeleton) SkeletalAnimHelp::PlayAnimation(skeleton, animName, animLoop);
    // The width is a base plus a bonus, so a bonus of 0.2 gives 0.5 + 0.2 = 0.7; the length is the
    // book's value alone.
    transform().SetLocalScale({book.GetSkillDataNum(SkillType::BigFireGun) + kBaseWidth,
                               book.GetSkillDataNum2(SkillType::FireGunSkill), 1});
    moveSpeed = row ? row->MoveSpeed : 0;
}

void FireGunProjectile::Tick(float delta) {
    if (!isPlaying) return;
    tempTime += delta;
    if (tempTime > duration) {
        Destroy();
        return;
    }
    // On top of what the weapon carries it.
    const eng::Vec3 p = transform().position();
    // With speed 4, scale 0.5 and a delta of 0.02 the flame moves 0.04. The step is added to the
    // current world position, which keeps the movement inherited from the parent.
    const eng::Vec2 step = v2Dir * (moveSpeed * moveSpeedScale * delta);
    transform().SetPosition({p.x + step.x, p.y + step.y, 0});
}

void FireGunProjectile::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!isPlaying) return;
    BasePlayerProjectile::OnTriggerEnter2D(other);
    auto* monster = other.gameObject().GetComponent<Monster>();
    // The chance is tested before the roll because a roll of exactly 0 would pass the <= below
    // even with a chance of 0.
    if (!monster || fireGunProb <= 0) return;
    if (eng::Random::Value() <= fireGunProb) monster->PlaySkill(kBurningSkillId);
}

void FireGunProjectile::Damage(DamageType type) {
    if (!isDamage) BasePlayerProjectile::Damage(type);
}

void FireGunProjectile::Destroy() {
    ReturnToPool("GunProjectile Destroy name:");
}

float FireGunProjectile::AttackBonus() const {
    return SkillManager::Instance().GetSkillDataNum3(SkillType::FireGunSkill);
}
