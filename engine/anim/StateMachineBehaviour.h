#pragma once

#include <string_view>

#include "engine/resources/FactoryRegistry.h"

namespace eng {

class Animator;
class Fields;

// The state an animator is in, as its behaviours see it.
struct AnimatorStateInfo {
    std::string_view name;
    float length = 0;          // seconds of one pass
    float normalizedTime = 0;  // passes so far: 0.5 half-way through the first, 1.5 through the second
    bool loop = false;
    float speed = 1;
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

// Code attached to a state of an animator controller, named by type in the controller file and
// made once per animator. Hooks run when the animator enters and leaves the state.
class StateMachineBehaviour {
  public:
    virtual ~StateMachineBehaviour() = default;
    // The behaviour's own fields from the controller file.
    virtual void ReadFields(const Fields& /*fields*/) {}
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

// State behaviour types by class name, as components are (game code registers its own).
class StateMachineBehaviourRegistry : public FactoryRegistry<StateMachineBehaviour> {};

}  // namespace eng
