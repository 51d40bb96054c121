/*
 * Carries one pooled effect from its start to its return. Init resets the copy and starts its
 * animation, Destroy plays the closing one and schedules ReturnObj, and ReturnObj hands the copy
 * to the EffectManager, with hasDestroy limiting that to once per Init.
 */
#include "game/battle/Effect.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "game/battle/EffectManager.h"
#include "game/battle/SkeletalAnimHelp.h"

void Effect::ReadFields(const eng::Fields& fields) {
    fields.Ref("skeleton", skeleton);
    fields.Get("skillName", skillName);
    fields.Get("destroyName", destroyName);
    fields.Get("loop", loop);
    fields.Get("offsePos", offsePos);
}

void Effect::Init(const ConfigEffect& config, std::any args) {
    Config = &config;
    Args = std::move(args);
    // A reused copy still has this set from its last return; left true, it would stop ReturnObj
    // from giving the copy back.
    hasDestroy = false;
    transform().SetLocalPosition(offsePos);
    if (eng::SkeletonAnimation* animation = skeleton.Get())
        SkeletalAnimHelp::PlayAnimation(animation, skillName, loop);
}

void Effect::Destroy() {
    float wait = kReturnWithoutAnimation;
    if (eng::SkeletonAnimation* animation = skeleton.Get(); animation && !destroyName.empty()) {
        wait = SkeletalAnimHelp::GetAnimationDuration(animation, destroyName);
        SkeletalAnimHelp::PlayAnimation(animation, destroyName, false);
    }
    // Waits for the closing animation's length, or 0.01 s without a skeleton or a destroyName.
    Invoke(&Effect::ReturnObj, wait);
}

void Effect::ReturnObj() {
    if (hasDestroy) return;
    hasDestroy = true;
    if (EffectManager* manager = EffectManager::Instance()) manager->Despawn(this);
}
