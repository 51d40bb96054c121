/*
 * Launches a thrown projectile, flies it and times its end. Launch settles start, direction and
 * rotation once, and Tick then moves it along v2Dir with tempTime as its clock. PlayBurst returns
 * the length that a subclass can hand to DestroyLater.
 */
#include "game/combat/skills/ThrownProjectile.h"

#include "engine/anim/SkeletonComponent.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/Character.h"
#include "game/battle/SkeletalAnimHelp.h"
#include "game/foundation/config/ConfigProjectile.h"
#include "game/foundation/util/Utils.h"

void ThrownProjectile::ReadFields(const eng::Fields& fields) {
    BasePlayerProjectile::ReadFields(fields);
    fields.Ref("skeleton", skeleton);
}

void ThrownProjectile::Launch(const eng::Vec2* target) {
    Character* hero = character.Get();
    // Without a character it starts where it already stands; if there is no target either, v2Dir
    // keeps its earlier value.
    const eng::Vec2 s = hero ? hero->SkillTran().position().xy() : transform().position().xy();
    gameObject().SetActive(true);
    if (hero) v2Dir = hero->PlayerDir();
    if (target) {
        const eng::Vec2 toward = *target - s;
        // From (0, 0), a target at (3, 4) gives (0.6, 0.8), while one at (0.3, 0.4) is kept as it
        // is. A zero vector is thus never normalized.
        v2Dir = toward.Length() > 1 ? toward.Normalized() : toward;
    }
    const float angle = Utils::AngleFromUp(v2Dir);
    transform().SetPosition({s.x, s.y, 0});
    transform().SetEulerAngles({0, 0, angle - 90});
    tempTime = 0;
    if (skeleton) SkeletalAnimHelp::PlayAnimation(skeleton, "skill", true);
}

void ThrownProjectile::Tick(float delta) {
    if (isPlaying) FlyStraight(delta, tempTime, v2Dir);
}

float ThrownProjectile::PlayBurst(float withoutModel) {
    if (!skeleton) return withoutModel;
    SkeletalAnimHelp::PlayAnimation(skeleton, "destroy", false);
    return SkeletalAnimHelp::GetAnimationDuration(skeleton, "destroy");
}

void ThrownProjectile::DestroyLater(float seconds) {
    Invoke(&BaseProjectile::Destroy, seconds);
}
