#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/pool/IPoolable.h"

namespace eng {

class SkeletonComponent;

// Runs an animator controller on its object: parameters, the current state and its time, the
// transitions, and the state behaviours' hooks. A state's animation plays on the skeleton of the
// object, or else of its first child that has one (its speed follows the animator's); a state's
// sprite goes to the first sprite renderer or image there. Transitions switch at once (no blending), at most
// one per update. A pooled copy starts each use afresh: parameters at their defaults, the default state
// entered on its first update.
class Animator : public Behaviour, public IPoolable {
  public:
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    // Resets parameters and behaviours; the default state is entered on the next update.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    // Switches to the state at that point of its first pass (0 start, 1 end). On the state it is
    // already in, only its time moves and no hooks run. An unknown state is logged.
    void Play(std::string_view state, float normalizedTime = 0);
    float speed() const { return speed_; }
    void SetSpeed(float speed);

    // Empty before the first state is entered.
    const std::string& CurrentStateName() const;
    AnimatorStateInfo GetCurrentStateInfo() const;
    template <class T>
    T* GetBehaviour() const {
        for (const auto& perState : behaviours_) {
            for (const auto& b : perState) {
                if (auto* t = dynamic_cast<T*>(b.get())) return t;
            }
        }
        return nullptr;
    }

    void ReadFields(const Fields& fields) override;
    void Update(float dt) override;
    void OnDespawned() override;

  private:
    // -1 (logged) when the controller has no parameter of that name and type.
    int ParameterIndex(std::string_view name, AnimatorParameterType type) const;
    void SetValue(std::string_view name, AnimatorParameterType type, float value);
    float GetValue(std::string_view name, AnimatorParameterType type) const;
    bool Holds(const AnimatorCondition& condition) const;
    bool TryTransition();
    void Enter(int state, float normalizedTime);
    void Show(float normalizedTime);
    float StateLength(int state) const;
    SkeletonComponent* skeleton() const;

    std::shared_ptr<const AnimatorController> controller_;
    mutable Weak<SkeletonComponent> skeleton_;
    std::vector<float> values_;  // one per parameter: numbers (ints are whole), 0 or 1 for bools and triggers
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours_;
    int state_ = -1;
    float normalizedTime_ = 0;
    float speed_ = 1;
};

}  // namespace eng
