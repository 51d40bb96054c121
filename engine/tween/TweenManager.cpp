/*
 * Advances the live tweens once per frame and drops the ended ones. Tweens passes dt to Advance,
 * which uses up the delay, lets Begin take the start value, counts finished loops and applies the
 * eased fraction; Finish applies the end value and runs the completion. Ending a tween only sets
 * its killed flag, and the list is cleaned after the pass, so callbacks may add or kill tweens
 * while it runs.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/system/Log.h"

namespace eng {

namespace {

float Eased(const TweenState& t, float fraction) {
    return t.curve ? t.curve->Evaluate(fraction) : Evaluate(t.ease, fraction);
}

// Going back on the odd passes of a back-and-forth loop.
bool Backwards(const TweenState& t, int loopIndex) {
    return t.loopType == LoopType::Yoyo && loopIndex % 2 == 1;
}

void Begin(TweenState& t) {
    t.started = true;
    if (t.onStart) t.onStart();
}

}  // namespace

TweenManager* TweenManager::Current() {
    TweenManager* m = Application::HasCurrent() ? Application::Current().GetModule<TweenManager>() : nullptr;
    if (!m) Log::Error("no tween manager in this application");
    return m;
}

TweenHandle TweenManager::Add(std::shared_ptr<TweenState> tween) {
    // Must come before push_back, or the new tween would match and be killed itself.
    Kill(tween->target, tween->kind);
    tweens_.push_back(tween);
    return TweenHandle(tween);
}

template <class Match>
int TweenManager::KillWhere(Match match) {
    int n = 0;
    for (auto& t : tweens_) {
        if (!t->killed && match(*t)) {
            t->killed = true;
            ++n;
        }
    }
    return n;
}

int TweenManager::Kill(const void* target) {
    return KillWhere([target](const TweenState& t) { return t.target == target; });
}

int TweenManager::Kill(const void* target, TweenKind kind) {
    return KillWhere([target, kind](const TweenState& t) { return t.target == target && t.kind == kind; });
}

int TweenManager::KillAll() {
    return KillWhere([](const TweenState&) { return true; });
}

bool TweenManager::IsTweening(const void* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [target](const auto& t) { return !t->killed && t->target == target; });
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->killed; }));
}

void TweenManager::Finish(TweenState& t) {
    if (t.killed) return;
    // A tween finished during its delay still has to take its start value, which a back-and-forth
    // tween may end on.
    if (!t.started) Begin(t);
    // With 2 loops and Yoyo the last pass is index 1 and runs backwards, so the tween ends at
    // fraction 0; an endless tween ends as its first pass would.
    int last = t.loops < 0 ? 0 : t.loops - 1;
    t.apply(Eased(t, Backwards(t, last) ? 0.0f : 1.0f));
    t.killed = true;
    if (t.onComplete) Guarded("tween completion", "", t.onComplete);
}

void TweenManager::Advance(TweenState& t, float dt) {
    if (t.delay > 0) {
        t.delay -= dt;
        if (t.delay > 0) return;
        // The time left over counts toward the play: delay 0.1 with dt 0.25 leaves 0.15.
        dt = -t.delay;
        t.delay = 0;
    }
    if (!t.started) Begin(t);
    // A zero duration would keep the loop below running forever for an endless tween, so even that
    // one finishes here.
    if (t.duration <= 0) {
        Finish(t);
        return;
    }
    t.elapsed += dt;
    // A long frame can cover several passes: duration 1, 3 loops and elapsed 2.5 leave 2 completed
    // loops and 0.5 of the third.
    while (t.elapsed >= t.duration) {
        if (t.loops >= 0 && t.completedLoops + 1 >= t.loops) {
            Finish(t);
            return;
        }
        t.elapsed -= t.duration;
        ++t.completedLoops;
    }
    float fraction = t.elapsed / t.duration;
    if (Backwards(t, t.completedLoops)) fraction = 1 - fraction;
    t.apply(Eased(t, fraction));
}

void TweenManager::Tweens(float dt) {
    // Tweens added by a completion wait for the next frame; the list may grow meanwhile.
    std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The copy stays valid when a callback grows tweens_ and moves its elements.
        std::shared_ptr<TweenState> t = tweens_[i];
        if (t->killed) continue;
        if (t->life.expired()) {
            t->killed = true;
            continue;
        }
        Advance(*t, dt);
    }
    std::erase_if(tweens_, [](const auto& t) { return t->killed; });
}

int KillTweens(const void* target) {
    TweenManager* m = TweenManager::Current();
    return m ? m->Kill(target) : 0;
}

}  // namespace eng
