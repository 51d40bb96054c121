#include "game/battle/StateAction.h"

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/battle/CharacterModel.h"

// The behaviour lives as long as its animator, which lives on the model's object or below it, so
// the model found once outlives every later use.
CharacterModel* StateAction::Actor(eng::Animator& animator) {
    if (!_Actor) _Actor = animator.gameObject().GetComponentInParent<CharacterModel>();
    return _Actor;
}

void StateAction::OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& state) {
    if (CharacterModel* actor = Actor(animator)) OnEnter(*actor, state);
}

void StateAction::OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo& state) {
    if (CharacterModel* actor = Actor(animator)) OnExit(*actor, state);
}

void PlaySkeletalAnimation::ReadFields(const eng::Fields& fields) {
    fields.Get("_AnimName", _AnimName);
    fields.Get("_IsLoop", _IsLoop);
}

void PlaySkeletalAnimation::OnEnter(CharacterModel& actor, const eng::AnimatorStateInfo& /*state*/) {
    actor.PlayAnimation(_AnimName, _IsLoop);
}

void RegisterStateActions() {
    eng::StateMachineBehaviourRegistry::Register<PlaySkeletalAnimation>("PlaySkeletalAnimation");
}
