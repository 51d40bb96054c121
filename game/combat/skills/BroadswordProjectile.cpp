/*
 * Flies one sword wave straight from the bullet root until its duration ends. Init fixes the
 * direction and base speed for the whole flight, while Tick asks at each step whether the player
 * steers, so the pace can change on the way but the course cannot. The learned damage enters
 * through AttackBonus, which the base class adds when a touch is turned into damage.
 */
#include "game/combat/skills/BroadswordProjectile.h"

#include "engine/anim/SkeletonComponent.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/battle/Character.h"
#include "game/battle/SkeletalAnimHelp.h"
#include "game/combat/SkillManager.h"
#include "game/foundation/config/ConfigProjectile.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/util/Utils.h"

namespace {

bool Steering() {
    // No input manager counts as not steering.
    const InputManager* input = InputManager::Instance();
    return input && input->InputMove();
}

}  // namespace

void BroadswordProjectile::ReadFields(const eng::Fields& fields) {
    BasePlayerProjectile::ReadFields(fields);
    fields.Ref("skeleton", skeleton);
    fields.Get("animName", animName);
}

void BroadswordProjectile::Init(const ConfigProjectile* row, BaseSkill* owner) {
    BasePlayerProjectile::Init(row, owner);
    tempTime = 0;
    Character* hero = character.Get();
    const eng::Vec3 r = hero ? hero->BulletTranRoot().position() : transform().position();
    gameObject().SetActive(true);
    if (hero) v2Dir = hero->PlayerDir();
    // While the player steers, the walking direction set above stands and the skill's point is not
    // asked for.
    if (!Steering() && owner) {
        const eng::Vec2 t = owner->FindEnemyPos(*this);
        // The origin itself counts as no point.
        if (t != eng::Vec2{}) v2Dir = (t - eng::Vec2{r.x, r.y + kRise}).Normalized();
    }
    const float angle = Utils::AngleFromUp(v2Dir);
    if (hero) hero->SetWeapon(angle, true);
    // Starts at the same raised point the aim was measured from, so the wave's line passes through
    // the target point.
    transform().SetPosition({r.x, r.y + kRise, 0});
    transform().SetEulerAngles({0, 0, angle - 90});
    if (skeleton) SkeletalAnimHelp::PlayAnimation(skeleton, animName, false);
    // The bonus is added to the speed, not multiplied: 8 with a bonus of 2 gives 10, and 15 while
    // steering. As the duration is unchanged, more speed means more reach.
    moveSpeed =
        (row ? row->MoveSpeed : 0) + SkillManager::Instance().GetSkillDataNum(SkillType::BroadSwordAddDis);
}

void BroadswordProjectile::Tick(float delta) {
    if (!isPlaying) return;
    tempTime += delta;
    if (tempTime > duration) {
        // Running out of time is not reported as a hit, unlike in FlyStraight.
        Destroy();
        return;
    }
    moveSpeedScale = Steering() ? kSteeredSpeedScale : 1;
    const eng::Vec3 p = transform().position();
    const eng::Vec2 step = v2Dir * (moveSpeed * moveSpeedScale * delta);
    transform().SetPosition({p.x + step.x, p.y + step.y, 0});
}

void BroadswordProjectile::Destroy() {
    ReturnToPool("GunProjectile Destroy name:");
}

void BroadswordProjectile::Damage(DamageType type) {
    if (!isDamage) BasePlayerProjectile::Damage(type);
}

float BroadswordProjectile::AttackBonus() const {
    const SkillManager& book = SkillManager::Instance();
    // Both values are fractions of the attack factor and add up: 0.3 and 0.2 raise a row attack of
    // 1 to 1.5.
    return book.GetSkillDataNum2(SkillType::BroadswordSkill) +
           book.GetSkillDataNum(SkillType::BroadSwordAddAttack);
}
