/*
 * Guards skeleton calls against null: the error is logged and the caller carries on. No state is
 * kept, so the two functions can be called in either order.
 */
#include "game/battle/SkeletalAnimHelp.h"

#include <string>

#include "engine/anim/SkeletonComponent.h"
#include "game/foundation/log/Log.h"

void SkeletalAnimHelp::PlayAnimation(eng::SkeletonComponent* skeleton, std::string_view name, bool isLoop) {
    if (!skeleton) {
        Log::Error("SkeletalAnimHelp PlayAnimation skeleton is null:" + std::string(name));
        return;
    }
    skeleton->SetAnimation(name, isLoop);
}

float SkeletalAnimHelp::GetAnimationDuration(const eng::SkeletonComponent* skeleton, std::string_view name) {
    if (!skeleton) {
        Log::Error("SkeletalAnimHelp GetAnimationDuration skeleton is null:" + std::string(name));
        return kDefaultDuration;
    }
    // A name the skeleton lacks gives 0.3 without a log entry; only a null skeleton is logged.
    return skeleton->AnimationDuration(name).value_or(kDefaultDuration);
}
