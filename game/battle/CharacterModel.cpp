/*
 * Turns a battle state and a facing into a named skeleton animation. PlayAnim looks the pair up in
 * a constant table and passes the name and loop flag to PlayAnimation, which forwards them to the
 * skeleton. The skeleton is held weakly, so each use fetches it again and copes with its absence.
 */
#include "game/battle/CharacterModel.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/battle/SkeletalAnimHelp.h"

namespace {

struct StateAnimation {
    StateType state;
    std::string_view right;
    std::string_view left;
    bool loop;
};

// Idle and Walk repeat until another animation is set; the other states play once. PlayAnim stops
// at the first row of a state, so a second row for it would never be reached.
constexpr StateAnimation kAnimations[] = {
    {StateType::Idle, "idle_r", "idle_l", true},
    {StateType::Walk, "walk_r", "walk_l", true},
    {StateType::Hurt, "hurt_r", "hurt_l", false},
    {StateType::Dead, "die_r", "die_l", false},
    {StateType::Skill, "skill_r", "skill_l", false},
    {StateType::Skill2, "skill2_r", "skill2_l", false},
    {StateType::SkillMove, "skillmove_r", "skillmove_l", false},
};

}  // namespace

void CharacterModel::ReadFields(const eng::Fields& fields) {
    fields.Ref("skeleton", skeleton_);
    fields.Ref("animator", animator_);
}

void CharacterModel::Awake() {
    // References already bound by ReadFields are kept; the lookup only fills the empty ones.
    if (!animator_) animator_ = gameObject().GetComponent<eng::Animator>();
    if (!skeleton_) skeleton_ = gameObject().GetComponentInChildren<eng::SkeletonAnimation>(true);
}

void CharacterModel::PlayAnim(StateType state, DirectionType2D facing) {
    // Stored before the check below, so directionType() also reports a facing such as Down, for
    // which the skeleton is left as it is.
    directionType_ = facing;
    if (facing != DirectionType2D::Left && facing != DirectionType2D::Right) return;
    for (const StateAnimation& animation : kAnimations) {
        if (animation.state != state) continue;
        PlayAnimation(facing == DirectionType2D::Right ? animation.right : animation.left, animation.loop);
        return;
    }
}

void CharacterModel::PlayAnimation(std::string_view name, bool isLoop) {
    if (eng::SkeletonAnimation* skeleton = skeleton_.Get()) skeleton->SetAnimation(name, isLoop);
}

float CharacterModel::GetAnimationDuration(std::string_view name) const {
    const eng::SkeletonAnimation* skeleton = skeleton_.Get();
    if (!skeleton) return SkeletalAnimHelp::kDefaultDuration;
    return skeleton->AnimationDuration(name).value_or(SkeletalAnimHelp::kDefaultDuration);
}
