/*
 * Lengthens the disk's hit time by a share from the book: a row value of 0.5 and a share of 0.2
 * give 0.5 × 1.2 = 0.6.
 */
#include "game/combat/skills/FlyingDiskProjectile.h"

#include "game/combat/SkillManager.h"

void FlyingDiskProjectile::Destroy() {
    ReturnToPool("FlyingDiskProjectile Destroy name:");
}

float FlyingDiskProjectile::HitTime() const {
    return BasePlayerProjectile::HitTime() *
           (SkillManager::Instance().GetSkillDataNum3(SkillType::FlyingDiskSkill) + 1);
}

float FlyingDiskProjectile::AttackBonus() const {
    return SkillManager::Instance().GetSkillDataNum2(SkillType::FlyingDiskSkill);
}
