#pragma once

#include <string_view>

namespace eng {
class SkeletonComponent;
}

// Plays a named animation on track 0 and tells animation lengths, for the effects, tips,
// projectiles and screens; one form serves world and UI skeletons alike.
class SkeletalAnimHelp {
  public:
    static constexpr float kDefaultDuration = 0.3f;

    // A missing skeleton is logged with the animation's name and plays nothing.
    static void PlayAnimation(eng::SkeletonComponent* skeleton, std::string_view name, bool isLoop);
    // The named animation's length; 0.3 s when the skeleton lacks it or is missing (logged).
    static float GetAnimationDuration(const eng::SkeletonComponent* skeleton, std::string_view name);
};
