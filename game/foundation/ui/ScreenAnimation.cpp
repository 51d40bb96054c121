#include "game/foundation/ui/ScreenAnimation.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/log/Log.h"
#include "game/foundation/ui/BaseUI.h"

void ScreenAnimation::Awake() {
    baseScreen = gameObject().GetComponentInParent<BaseUI>();
    if (!baseScreen) {
        Log::Warning(name() + ": a screen animation outside a screen does nothing");
        SetEnabled(false);
        return;
    }
    Attach(*baseScreen);
    baseScreen->OnOpen.Add(this, &ScreenAnimation::OnScreenOpen);
    baseScreen->OnClose.Add(this, &ScreenAnimation::OnScreenClose);
}

void ScreenAnimation::OnDestroy() {
    if (!baseScreen) return;
    baseScreen->OnOpen.Remove(this, &ScreenAnimation::OnScreenOpen);
    baseScreen->OnClose.Remove(this, &ScreenAnimation::OnScreenClose);
}

bool ScreenAnimation::IsClosing() const {
    return !isOpen && baseScreen && baseScreen->IsShow();
}

void ScreenAnimation::OnScreenOpen(BaseUI*) {
    isOpen = true;
    SetScreenInteractable(true);
    // Replaces a closing movement under way, so a screen opened again while it leaves stays.
    Shape(PlayOpen(Target()), delay);
}

void ScreenAnimation::OnScreenClose(BaseUI*) {
    // A second close (a double tap, or the manager closing it too) lets the first one finish
    // rather than starting the movement back over.
    if (!isOpen) return;
    isOpen = false;
    SetScreenInteractable(false);
    Shape(PlayClose(Target()), 0);
}

void ScreenAnimation::Finished() {
    if (isOpen || !baseScreen) return;
    BeforeCloseUI(*baseScreen);
    // The manager's part of the close (its lists, the dialog queue) runs for every animated
    // screen, so a dialog that slides away still lets the next queued one open.
    baseScreen->CloseUI();
}

void ScreenAnimation::SetScreenInteractable(bool value) {
    eng::CanvasGroup* group = baseScreen->gameObject().GetComponent<eng::CanvasGroup>();
    if (!group && value) return;  // never closed yet: nothing to undo
    if (!group) group = baseScreen->gameObject().AddComponent<eng::CanvasGroup>();
    group->SetInteractable(value);
}

eng::Transform& ScreenAnimation::Target() {
    return tweenTarget ? *tweenTarget : transform();
}

eng::TweenHandle ScreenAnimation::Shape(eng::TweenHandle tween, float startDelay) {
    if (curve) {
        tween.SetEase(*curve);
    } else {
        tween.SetEase(easing);
    }
    return tween.SetDelay(startDelay).OnComplete([this] { Finished(); });
}

void ScreenAnimation::ReadFields(const eng::Fields& fields) {
    fields.Ref("tweenTarget", tweenTarget);
    eng::ReadEase(fields, "easing", easing);
    eng::AnimationCurve read;
    if (eng::AnimationCurve::Read(fields, "curve", read)) curve = std::move(read);
    fields.Get("delay", delay);
    fields.Get("duration", duration);
}

void UIScreenPosition::SetStartToCurrentValue() {
    startPosition = Target().localPosition();
}

void UIScreenPosition::SetEndToCurrentValue() {
    endPosition = Target().localPosition();
}

eng::TweenHandle UIScreenPosition::PlayOpen(eng::Transform& target) {
    target.SetLocalPosition(startPosition);
    return eng::LocalMoveTo(target, endPosition, duration);
}

eng::TweenHandle UIScreenPosition::PlayClose(eng::Transform& target) {
    target.SetLocalPosition(endPosition);
    return eng::LocalMoveTo(target, startPosition, duration);
}

void UIScreenPosition::ReadFields(const eng::Fields& fields) {
    ScreenAnimation::ReadFields(fields);
    fields.Get("startPosition", startPosition);
    fields.Get("endPosition", endPosition);
}

void UITweenScale::Attach(BaseUI& screen) {
    screen.hasCloseAnimation = true;
}

// The scale is set and tweened on the same object, so nothing is left shrunk behind the target.
eng::TweenHandle UITweenScale::PlayOpen(eng::Transform& target) {
    if (baseScreen) baseScreen->hasCloseAnimation = true;
    target.SetLocalScale(fromScale);
    return eng::ScaleTo(target, toScale, duration);
}

eng::TweenHandle UITweenScale::PlayClose(eng::Transform& target) {
    target.SetLocalScale(toScale);
    return eng::ScaleTo(target, fromScale, duration);
}

void UITweenScale::BeforeCloseUI(BaseUI& screen) {
    screen.hasCloseAnimation = false;
}

void UITweenScale::ReadFields(const eng::Fields& fields) {
    ScreenAnimation::ReadFields(fields);
    fields.Get("fromScale", fromScale);
    fields.Get("toScale", toScale);
}
