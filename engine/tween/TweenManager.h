#pragma once

#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/tween/Tween.h"

namespace eng {

// Runs the tweens on frame time in the tweens phase of the frame, whatever the game's own pause
// state. A tween started during the phase first moves in the next frame.
class TweenManager final : public Module {
  public:
    // The current application's manager, or null (logged) when none is installed.
    static TweenManager* Current();

    // Starts a tween; one already running of the same kind on the same target is killed (its
    // completion never runs).
    TweenHandle Add(std::shared_ptr<TweenState> tween);
    // Kills every tween of the target (or only one kind) without completing them; returns how many.
    int Kill(const void* target);
    int Kill(const void* target, TweenKind kind);
    int KillAll();
    bool IsTweening(const void* target) const;
    std::size_t ActiveCount() const;

    void Tweens(float dt) override;

    // Moves one tween on by dt; true once it has ended.
    static void Advance(TweenState& tween, float dt);
    // Jumps to the end value and runs the completion.
    static void Finish(TweenState& tween);

  private:
    template <class Match>
    int KillWhere(Match match);

    std::vector<std::shared_ptr<TweenState>> tweens_;
};

// Stops every tween on a target without completing it.
int KillTweens(const void* target);

}  // namespace eng
