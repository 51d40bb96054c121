#pragma once

#include <string>

#include "engine/anim/StateMachineBehaviour.h"

class CharacterModel;

// A behaviour on an animator state that acts on the model the animator drives: the CharacterModel
// on the animator's object, or on the nearest parent that has one, found on first use. The
// engine's animator has no sub-state machines, so only state enter and exit reach it.
class StateAction : public eng::StateMachineBehaviour {
  public:
    void OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& state) final;
    void OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo& state) final;

    virtual void OnEnter(CharacterModel& /*actor*/, const eng::AnimatorStateInfo& /*state*/) {}
    virtual void OnExit(CharacterModel& /*actor*/, const eng::AnimatorStateInfo& /*state*/) {}

  private:
    CharacterModel* Actor(eng::Animator& animator);

    CharacterModel* _Actor = nullptr;
};

// Plays one named animation on the model when its state is entered.
class PlaySkeletalAnimation : public StateAction {
  public:
    void ReadFields(const eng::Fields& fields) override;
    void OnEnter(CharacterModel& actor, const eng::AnimatorStateInfo& state) override;

    std::string _AnimName;
    bool _IsLoop = false;
};

// Registers the state behaviours so animator files can name them.
void RegisterStateActions();
