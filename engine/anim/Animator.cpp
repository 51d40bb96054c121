/*
 * Runs a state machine over constant controller data that animators can share. Parameters and
 * states are addressed by their index in the controller, and the values and behaviours kept here
 * line up with those indexes, so SetController rebuilds them together and leaves no state entered.
 * Each Update then enters the default state, or moves the time on and tries the transitions. Every
 * change of state goes through Enter, which runs the hooks and lets Show put the state's animation
 * or sprite on the object. Hooks receive the animator itself and may change its state or
 * controller while Enter is still running.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/SkeletonComponent.h"
#include "engine/anim/TargetLookup.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/system/Log.h"
#include "engine/ui/Image.h"

namespace eng {

namespace {
// CurrentStateName returns a reference, so the empty name needs a string that outlives the call.
const std::string kNoState;
}  // namespace

// Taking the pointer by value matters to OnDespawned, which passes controller_ itself: the copy
// holds the controller while the member is assigned. The old state gets no exit hooks.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    behaviours_.clear();
    state_ = -1;
    normalizedTime_ = 0;
    if (!controller_) return;
    // One value per parameter, in the controller's order. A trigger starts unset even if its data
    // gives it a default.
    for (const AnimatorParameter& p : controller_->parameters())
        values_.push_back(p.type == AnimatorParameterType::Trigger ? 0 : p.defaultValue);
    for (const AnimatorState& state : controller_->states()) {
        // Each state gets its list, even an empty one, because behaviours_ is indexed by state. An
        // entry of unknown type is logged and left out, without stopping the others.
        auto& made = behaviours_.emplace_back();
        for (const auto& entry : state.behaviours) {
            std::string type = entry.is_object() ? entry.value("type", "") : "";
            const auto* factory = StateMachineBehaviourRegistry::Find(type);
            if (!factory) {
                Log::Error("animator controller \"" + controller_->path() + "\": unknown state behaviour \"" +
                           type + "\"");
                continue;
            }
            made.push_back((*factory)());
            made.back()->ReadFields(Fields(entry, nullptr, controller_->path()));
        }
    }
}

// The type must match as well as the name: asking for a float parameter as an int gives -1 and a
// warning. Setters then change nothing and getters return 0 or false.
int Animator::ParameterIndex(std::string_view name, AnimatorParameterType type) const {
    int index = controller_ ? controller_->FindParameter(name) : -1;
    if (index >= 0 && controller_->parameters()[static_cast<std::size_t>(index)].type == type) return index;
    Log::Warning("animator on \"" + gameObject().name() + "\" has no parameter \"" + std::string(name) +
                 "\" of that type");
    return -1;
}

void Animator::SetValue(std::string_view name, AnimatorParameterType type, float value) {
    if (int index = ParameterIndex(name, type); index >= 0) values_[static_cast<std::size_t>(index)] = value;
}

float Animator::GetValue(std::string_view name, AnimatorParameterType type) const {
    int index = ParameterIndex(name, type);
    return index >= 0 ? values_[static_cast<std::size_t>(index)] : 0;
}

// The value stays 1 until a transition with this trigger among its conditions is taken,
// ResetTrigger is called or the controller is set again.
void Animator::SetTrigger(std::string_view name) {
    SetValue(name, AnimatorParameterType::Trigger, 1);
}
void Animator::ResetTrigger(std::string_view name) {
    SetValue(name, AnimatorParameterType::Trigger, 0);
}
void Animator::SetBool(std::string_view name, bool value) {
    SetValue(name, AnimatorParameterType::Bool, value ? 1.0f : 0.0f);
}
bool Animator::GetBool(std::string_view name) const {
    return GetValue(name, AnimatorParameterType::Bool) != 0;
}
void Animator::SetInteger(std::string_view name, int value) {
    // Values are stored as floats, which hold whole numbers exactly only up to 16,777,216 in size.
    SetValue(name, AnimatorParameterType::Int, static_cast<float>(value));
}
int Animator::GetInteger(std::string_view name) const {
    return static_cast<int>(GetValue(name, AnimatorParameterType::Int));
}
void Animator::SetFloat(std::string_view name, float value) {
    SetValue(name, AnimatorParameterType::Float, value);
}
float Animator::GetFloat(std::string_view name) const {
    return GetValue(name, AnimatorParameterType::Float);
}

// Also works before the first update: the state is entered without exit hooks, and the default
// state is then not entered at all.
void Animator::Play(std::string_view state, float normalizedTime) {
    int index = controller_ ? controller_->FindState(state) : -1;
    if (index < 0) {
        Log::Warning("animator on \"" + gameObject().name() + "\" has no state \"" + std::string(state) +
                     "\"");
        return;
    }
    if (index == state_) {
        normalizedTime_ = normalizedTime;
        Show(normalizedTime);
        return;
    }
    Enter(index, normalizedTime);
}

SkeletonComponent* Animator::skeleton() const {
    return FindOnObjectOrChildren(gameObject(), skeleton_);
}

void Animator::SetSpeed(float speed) {
    speed_ = speed;
    // With no state entered, the speed is only stored, and Show applies it later. Otherwise the
    // skeleton is told at once, to stay in step with normalizedTime_: speed 2 on a state of speed
    // 0.5 gives a time scale of 1.
    if (state_ < 0) return;
    const AnimatorState& state = controller_->states()[static_cast<std::size_t>(state_)];
    if (SkeletonComponent* target = skeleton(); target && !state.animation.empty())
        target->SetTimeScale(speed_ * state.speed);
}

const std::string& Animator::CurrentStateName() const {
    return state_ < 0 ? kNoState : controller_->states()[static_cast<std::size_t>(state_)].name;
}

AnimatorStateInfo Animator::GetCurrentStateInfo() const {
    if (state_ < 0) return {};
    const AnimatorState& state = controller_->states()[static_cast<std::size_t>(state_)];
    return {state.name, StateLength(state_), normalizedTime_, state.loop, state.speed};
}

// The skeleton's own duration comes before the length in the controller data, which serves for
// states without an animation, or when the skeleton is absent or does not know the animation.
float Animator::StateLength(int index) const {
    const AnimatorState& state = controller_->states()[static_cast<std::size_t>(index)];
    if (!state.animation.empty()) {
        if (SkeletonComponent* target = skeleton()) {
            if (auto duration = target->AnimationDuration(state.animation)) return *duration;
        }
    }
    return state.length;
}

void Animator::ReadFields(const Fields& fields) {
    std::string path;
    if (fields.Get("controller", path) && !path.empty()) {
        auto controller = Resources::Load<AnimatorController>(path);
        if (!controller) Log::Error("animator controller not found: \"" + path + "\" on \"" + name() + "\"");
        SetController(std::move(controller));
    }
    fields.Get("speed", speed_);
}

void Animator::Update(float dt) {
    if (!controller_) return;
    if (state_ < 0) {
        // Entering uses up this update: its dt is not counted, and transitions are first tried on
        // the next one.
        Enter(controller_->defaultState(), 0);
        return;
    }
    float length = StateLength(state_);
    float rate = speed_ * controller_->states()[static_cast<std::size_t>(state_)].speed;
    // Time is counted in passes: 0.5 s at rate 1 in a state 2 s long adds 0.25. It runs on past 1,
    // in looping states too. The check avoids dividing by zero.
    if (length > 0) normalizedTime_ += dt * rate / length;
    TryTransition();
}

void Animator::OnDespawned() {
    // Setting the same controller again rebuilds the behaviours, restores the parameters and
    // leaves no state entered.
    SetController(controller_);
}

bool Animator::Holds(const AnimatorCondition& condition) const {
    float value = values_[static_cast<std::size_t>(condition.parameter)];
    switch (condition.mode) {
        case AnimatorConditionMode::If:
            return value != 0;
        case AnimatorConditionMode::IfNot:
            return value == 0;
        case AnimatorConditionMode::Greater:
            return value > condition.threshold;
        case AnimatorConditionMode::Less:
            return value < condition.threshold;
        case AnimatorConditionMode::Equals:
            return value == condition.threshold;
        case AnimatorConditionMode::NotEqual:
            return value != condition.threshold;
    }
    return false;
}

bool Animator::TryTransition() {
    // Transitions from any state are looked at first, as they usually are the urgent ones.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : controller_->transitions()) {
            bool fromAny = t.from < 0;
            // The first pass takes only transitions from any state, the second only those from the
            // current one. A transition from any state to the current state is skipped, or it
            // would restart that state on each update while its conditions hold.
            if (fromAny != (pass == 0) || (!fromAny && t.from != state_) || (fromAny && t.to == state_))
                continue;
            // Compared with the whole time since entry, not the time within a pass: an exit time
            // of 0.75 is still met at 1.2.
            if (t.exitTime && normalizedTime_ < *t.exitTime) continue;
            bool holds = true;
            for (const AnimatorCondition& c : t.conditions)
                holds = holds && Holds(c);
            if (!holds) continue;
            // Triggers are used up only when the transition is taken, so one that waits for the
            // exit time stays set. This comes before Enter, whose hooks may set them anew or swap
            // the controller that these indexes belong to.
            for (const AnimatorCondition& c : t.conditions) {
                std::size_t index = static_cast<std::size_t>(c.parameter);
                if (controller_->parameters()[index].type == AnimatorParameterType::Trigger)
                    values_[index] = 0;
            }
            Enter(t.to, 0);
            return true;
        }
    }
    return false;
}

void Animator::Enter(int index, float normalizedTime) {
    std::shared_ptr<const AnimatorController> keep = controller_;  // hooks may swap the controller
    if (state_ >= 0) {
        // Taken while state_ still names the old state, so the exit hooks see its name and final
        // time.
        AnimatorStateInfo leaving = GetCurrentStateInfo();
        for (const auto& b : behaviours_[static_cast<std::size_t>(state_)])
            Guarded("OnStateExit", gameObject().name(), [&] { b->OnStateExit(*this, leaving); });
        if (controller_ != keep) return;
    }
    // State and time are set before Show and the enter hooks, since both work from them.
    state_ = index;
    normalizedTime_ = normalizedTime;
    Show(normalizedTime);
    AnimatorStateInfo entering = GetCurrentStateInfo();
    for (const auto& b : behaviours_[static_cast<std::size_t>(index)]) {
        Guarded("OnStateEnter", gameObject().name(), [&] { b->OnStateEnter(*this, entering); });
        // If a hook has moved the animator on, the remaining enter hooks belong to a state that is
        // no longer current and are not run.
        if (controller_ != keep || state_ != index) return;
    }
}

void Animator::Show(float normalizedTime) {
    const AnimatorState& state = controller_->states()[static_cast<std::size_t>(state_)];
    if (!state.animation.empty()) {
        SkeletonComponent* target = skeleton();
        if (!target) return;
        // An animation already playing with the same looping is not set again; only its time and
        // speed are.
        if (target->AnimationName() != state.animation || target->loop() != state.loop)
            target->SetAnimation(state.animation, state.loop);
        float length = StateLength(state_);
        // A looping state at 2.25 shows 0.25 of its animation, which is 0.5 s into one of 2 s.
        // Without looping the time is kept as it is, so 1 shows the end and not the start.
        float pass = state.loop ? normalizedTime - std::floor(normalizedTime) : normalizedTime;
        target->SetTrackTime(pass * length);
        target->SetTimeScale(speed_ * state.speed);
    } else if (state.sprite) {
        if (auto* renderer = gameObject().GetComponentInChildren<SpriteRenderer>(true)) {
            renderer->SetSprite(state.sprite);
        } else if (auto* image = gameObject().GetComponentInChildren<Image>(true)) {
            image->SetSprite(state.sprite);
        }
    }
}

}  // namespace eng
