#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/battle/AnimationState.h"

namespace eng {
class Animator;
class SkeletonAnimation;
}  // namespace eng

// The animated model of the character or a monster: turns a battle state and a facing into the
// skeleton's animation.
class CharacterModel : public eng::Behaviour {
  public:
    // Plays the state's "_r" or "_l" animation; facings other than Left and Right, and states
    // without an animation, play nothing.
    void PlayAnim(StateType state, DirectionType2D facing);
    void PlayAnimation(std::string_view name, bool isLoop);
    // The length of the animation of exactly that name; 0.3 s when there is none.
    float GetAnimationDuration(std::string_view name) const;

    DirectionType2D directionType() const { return directionType_; }
    eng::SkeletonAnimation* skeleton() const { return skeleton_.Get(); }

    void ReadFields(const eng::Fields& fields) override;
    void Awake() override;

  private:
    eng::Weak<eng::SkeletonAnimation> skeleton_;
    eng::Weak<eng::Animator> animator_;
    DirectionType2D directionType_ = DirectionType2D::Down;
};
