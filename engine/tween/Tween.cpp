/*
 * Changes a tween through a weak reference to the state that the TweenManager owns. Each call
 * first asks Live, which gives null for an ended or killed tween, so the call then does nothing
 * and the setters still return the handle for chaining.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenManager.h"

namespace eng {

std::shared_ptr<TweenState> TweenHandle::Live() const {
    auto s = state_.lock();
    return s && !s->killed ? s : nullptr;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto s = Live()) {
        s->ease = ease;
        // A set curve wins over ease, so it has to go.
        s->curve.reset();
    }
    return *this;
}

TweenHandle& TweenHandle::SetEase(AnimationCurve curve) {
    if (auto s = Live()) s->curve = std::move(curve);
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto s = Live(); s && !s->started) s->delay = seconds;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    if (auto s = Live()) {
        s->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        s->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto s = Live()) s->onComplete = std::move(callback);
    return *this;
}

void TweenHandle::Kill(bool complete) {
    auto s = Live();
    if (!s) return;
    if (complete) {
        TweenManager::Finish(*s);
    } else {
        // Only marks the state: the manager erases it after its pass, so killing from a callback
        // does not disturb the loop.
        s->killed = true;
    }
}

bool TweenHandle::IsActive() const {
    return Live() != nullptr;
}

}  // namespace eng
