/*
 * Flies a blade in a straight line that is mirrored at the edges of the camera's view until its
 * duration runs out. Init sets speed, start point and first direction; Tick then checks the time,
 * bounces and moves, in that order. All of them share v2Dir, and whatever changes it must call
 * SetArmorTranAngle for the blade to turn with it.
 */
#include "game/combat/skills/ArmorProjectile.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/battle/Character.h"
#include "game/battle/Monster.h"
#include "game/combat/SkillManager.h"
#include "game/combat/skills/VolleySkill.h"
#include "game/foundation/config/ConfigProjectile.h"
#include "game/foundation/util/Utils.h"

namespace {

// Holds only for a unit k: v (-3, 4) with k (1, 0) has a dot product of -3 and becomes (3, 4), the
// same length with x turned round.
eng::Vec2 Reflected(eng::Vec2 v, eng::Vec2 k) {
    return v - k * (2 * eng::Vec2::Dot(v, k));
}

}  // namespace

void ArmorProjectile::ReadFields(const eng::Fields& fields) {
    BasePlayerProjectile::ReadFields(fields);
    fields.Ref("armorTran", armorTran);
}

void ArmorProjectile::Init(const ConfigProjectile* row, BaseSkill* owner) {
    BasePlayerProjectile::Init(row, owner);
    // The book's second value is a fraction on top of the row's speed: 0.5 makes a speed of 6 into
    // 9, and no record leaves it at 6.
    moveSpeed =
        (row ? row->MoveSpeed : 0) * (SkillManager::Instance().GetSkillDataNum2(SkillType::ArmorSkill) + 1);
    Character* hero = character.Get();
    const eng::GameObject* weapon = hero ? hero->Weapon() : nullptr;
    const eng::Vec3 w = weapon ? weapon->transform().position() : transform().position();
    const eng::Vec2 s{w.x, w.y + kRise};
    tempTime = 0;
    gameObject().SetActive(true);
    if (hero) v2Dir = hero->PlayerDir();
    auto* volley = dynamic_cast<VolleySkill*>(owner);
    // A target overrides the walking direction set just above, which remains when the skill finds
    // none.
    if (const Monster* target = volley ? volley->FindEnemy(*this) : nullptr) {
        v2Dir = target->transform().position().xy() - s;
        if (v2Dir.Length() > 1) v2Dir = v2Dir.Normalized();
    }
    transform().SetPosition({s.x, s.y, 0});
    SetArmorTranAngle();
}

void ArmorProjectile::Tick(float delta) {
    if (!isPlaying) return;
    tempTime += delta;
    if (tempTime > duration) {
        Destroy();
        return;
    }
    const eng::Vec2 q = transform().position().xy();
    // The view is measured anew at each step, so the edges follow a moving camera. Without a
    // camera the blade flies on without bouncing.
    if (const eng::Camera* camera = eng::Camera::main()) {
        const eng::Vec2 lo = camera->ViewportToWorldPoint({0, 0, 0}).xy();
        const eng::Vec2 hi = camera->ViewportToWorldPoint({1, 1, 0}).xy();
        // The normals point into the view. Each edge has its own latch, so in a corner two edges
        // can turn the blade in the same step.
        Edge(q.x < lo.x, isLeftReflect, {1, 0});
        Edge(q.x > hi.x, isRightReflect, {-1, 0});
        Edge(q.y > hi.y, isTopReflect, {0, -1});
        Edge(q.y < lo.y, isBottomReflect, {0, 1});
    }
    // Whatever length the start gave it, the blade keeps its speed.
    v2Dir = v2Dir.Normalized();
    const eng::Vec2 to = q + v2Dir * (moveSpeed * delta);
    transform().SetPosition({to.x, to.y, 0});
}

void ArmorProjectile::Edge(bool outside, bool& latch, eng::Vec2 normal) {
    if (!outside) {
        latch = false;
        return;
    }
    if (latch) return;
    latch = true;
    v2Dir = Reflected(v2Dir, normal);
    SetArmorTranAngle();
}

// No latch guards this one: a second call for the same contact would turn the blade back.
void ArmorProjectile::UpdateReflectDir(eng::Vec2 k) {
    v2Dir = Reflected(v2Dir, k);
    SetArmorTranAngle();
}

void ArmorProjectile::SetArmorTranAngle() {
    transform().SetEulerAngles({0, 0, Utils::AngleFromUp(v2Dir) - 90});
}

void ArmorProjectile::Damage(DamageType type) {
    if (!isDamage) BasePlayerProjectile::Damage(type);
}

void ArmorProjectile::Destroy() {
    ReturnToPool("ArmorProjectile Destroy name:");
}
