/*
 * Plays a stored factor between two ends as a tween on the component itself. Play copies the
 * settings into a new TweenState, so later setters take effect at the next play. Each step stores
 * factor_ and passes it to the subclass's ApplyFactor, which writes ValueAt to the target
 * transform. Stopping keeps factor_, so a Once play goes on from there.
 */
#include "engine/tween/Tweener.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenValue.h"

namespace eng {

Transform& Tweener::targetTransform() const {
    return target_ ? *target_ : transform();
}

void Tweener::Play(float toward) {
    Stop();
    TweenManager* manager = TweenManager::Current();
    if (!manager) return;
    auto state = std::make_shared<TweenState>();
    // Keyed by this component rather than the transform, so several tweeners on one transform do
    // not replace each other.
    state->target = this;
    state->kind = TweenKind::Factor;
    state->life = LifeToken();
    state->delay = delay_;
    state->ease = ease_;
    state->curve = curve_;
    float start = factor_;
    if (style_ == Style::Once) {
        // Keeps the pace when starting part way: duration 2 from factor 0.25 toward 1 takes 1.5 s.
        // Already at the end, it is 0 and the tween finishes at its first step after the delay.
        state->duration = duration_ * std::fabs(toward - start);
    } else {
        // Loops always run the whole way, from the end they start at.
        start = 1 - toward;
        state->duration = duration_;
        state->loops = -1;
        state->loopType = style_ == Style::PingPong ? LoopType::Yoyo : LoopType::Restart;
    }
    state->apply = [this, start, toward](float t) {
        factor_ = LerpUnclamped(start, toward, t);
        ApplyFactor(factor_);
    };
    state->onComplete = [this] { onFinished.Invoke(); };
    handle_ = manager->Add(std::move(state));
}

void Tweener::ResetToBeginning() {
    // A tween left running would overwrite the reset in a later frame.
    Stop();
    factor_ = 0;
    ApplyFactor(0);
}

void Tweener::Stop() {
    // Kills without completing, so onFinished is not raised.
    handle_.Kill();
}

void Tweener::OnEnable() {
    if (playOnEnable_) PlayForward();
}

void Tweener::OnDisable() {
    Stop();
}

void Tweener::ReadFields(const Fields& fields) {
    fields.Get("duration", duration_);
    fields.Get("delay", delay_);
    ReadEase(fields, "ease", ease_);
    AnimationCurve curve;
    // When both are given, the curve overrides the ease.
    if (AnimationCurve::Read(fields, "curve", curve)) curve_ = std::move(curve);
    fields.Get("style", style_);
    fields.Get("playOnEnable", playOnEnable_);
    fields.Ref("target", target_);
}

void TweenPosition::ApplyFactor(float factor) {
    targetTransform().SetLocalPosition(ValueAt(factor));
}

void TweenScale::ApplyFactor(float factor) {
    targetTransform().SetLocalScale(ValueAt(factor));
}

void TweenRotation::ApplyFactor(float factor) {
    targetTransform().SetLocalEulerAngles(ValueAt(factor));
}

void RegisterTweenComponents() {
    ComponentRegistry::Register<TweenPosition>("TweenPosition");
    ComponentRegistry::Register<TweenScale>("TweenScale");
    ComponentRegistry::Register<TweenRotation>("TweenRotation");
}

}  // namespace eng
