#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace eng {

enum class LoopType : int { Restart = 0, Yoyo = 1 };

// What a tween changes on its target; one target runs at most one tween of each kind.
enum class TweenKind : int {
    Position = 0,
    LocalPosition = 1,
    Scale = 2,
    Rotation = 3,
    Alpha = 4,
    Height = 5,
    Text = 6,
    AnchoredPosition = 7,
    Color = 8,
    Factor = 9  // a template tween component's own progress
};

// One running tween (owned by the TweenManager). Its value function gets the eased fraction.
struct TweenState {
    const void* target = nullptr;
    TweenKind kind = TweenKind::Factor;
    ObjectLife life;  // the target's object: the tween dies with it
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    std::optional<AnimationCurve> curve;
    int loops = 1;  // plays in all; -1 forever
    LoopType loopType = LoopType::Restart;
    std::function<void()> onStart;  // when the delay is over (takes the start value)
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    float elapsed = 0;
    int completedLoops = 0;
    bool started = false;
    bool killed = false;
};

// A handle on a tween that may have ended: every call on an ended tween does nothing.
class TweenHandle {
  public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    TweenHandle& SetEase(Ease ease);
    // Replaces the easing by a curve over the fraction (0..1 in, eased value out).
    TweenHandle& SetEase(AnimationCurve curve);
    TweenHandle& SetDelay(float seconds);
    // Plays `count` times in all (-1: forever), restarting or going back and forth.
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    // Runs once when the last loop ends; never for a killed tween.
    TweenHandle& OnComplete(std::function<void()> callback);

    // Stops it where it is; with complete, jumps to the end and runs the completion first.
    void Kill(bool complete = false);
    bool IsActive() const;

  private:
    std::shared_ptr<TweenState> Live() const;
    std::weak_ptr<TweenState> state_;
};

}  // namespace eng
