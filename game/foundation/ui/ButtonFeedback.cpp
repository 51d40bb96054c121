/*
 * Moves a transform in answer to pointer events and brings it back to the value it had at the
 * start. Start reads that rest value, and each pointer handler picks a goal that Play hands to the
 * subclass's tween. The subclasses differ only in which property they read, write and tween, and
 * in whether a setting replaces rest or is added to it.
 */
#include "game/foundation/ui/ButtonFeedback.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

void ButtonFeedback::Start() {
    rest = Read(Target());
    started = true;
}

void ButtonFeedback::OnDisable() {
    // Before Start, rest is still all zero, and writing it as a scale would shrink the target to
    // nothing.
    if (!started) return;
    // The tween ends before rest is written, so it cannot move the target again afterwards.
    running.Kill();
    Write(Target(), rest);
}

void ButtonFeedback::OnPointerEnter(eng::PointerEventData&) {
    Play(Toward(hover, rest));
}

void ButtonFeedback::OnPointerExit(eng::PointerEventData&) {
    Play(rest);
}

void ButtonFeedback::OnPointerDown(eng::PointerEventData&) {
    // For an offset, rest (10, 5, 0) and pressed (2, -2, 0) give (12, 3, 0); a scale setting is
    // used as it is.
    Play(Toward(pressed, rest));
}

void ButtonFeedback::OnPointerUp(eng::PointerEventData&) {
    Play(rest);
}

void ButtonFeedback::Play(eng::Vec3 value) {
    if (!started) return;  // no rest value yet to come back to
    running = TweenTo(Target(), value).SetEase(eng::Ease::Linear);
}

eng::Transform& ButtonFeedback::Target() const {
    return target ? *target : transform();
}

void ButtonFeedback::ReadFields(const eng::Fields& fields) {
    fields.Ref("target", target);
    fields.Get("hover", hover);
    fields.Get("pressed", pressed);
    fields.Get("duration", duration);
}

eng::Vec3 UIButtonScale::Read(const eng::Transform& t) const {
    return t.localScale();
}

void UIButtonScale::Write(eng::Transform& t, eng::Vec3 value) const {
    t.SetLocalScale(value);
}

eng::TweenHandle UIButtonScale::TweenTo(eng::Transform& t, eng::Vec3 value) const {
    return eng::ScaleTo(t, value, duration);
}

eng::Vec3 UIButtonOffset::Read(const eng::Transform& t) const {
    return t.localPosition();
}

void UIButtonOffset::Write(eng::Transform& t, eng::Vec3 value) const {
    t.SetLocalPosition(value);
}

eng::TweenHandle UIButtonOffset::TweenTo(eng::Transform& t, eng::Vec3 value) const {
    return eng::LocalMoveTo(t, value, duration);
}

eng::Vec3 UIButtonRotation::Read(const eng::Transform& t) const {
    return t.localEulerAngles();
}

void UIButtonRotation::Write(eng::Transform& t, eng::Vec3 value) const {
    t.SetLocalEulerAngles(value);
}

eng::TweenHandle UIButtonRotation::TweenTo(eng::Transform& t, eng::Vec3 value) const {
    return eng::RotateTo(t, value, duration);
}

void UIButtonActivate::OnPointerClick(eng::PointerEventData&) {
    if (target) target->SetActive(state);
}

void UIButtonActivate::ReadFields(const eng::Fields& fields) {
    fields.Ref("target", target);
    fields.Get("state", state);
}
