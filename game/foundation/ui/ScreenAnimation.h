#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace eng {
class Transform;
}
class BaseUI;

// A screen's opening and closing movement (the slide and the zoom share it). It listens to the
// screen above it: the opening plays forward, and while it listens the screen's Close only tells
// it, so the screen stays up until the movement back has ended and then completes its close.
class ScreenAnimation : public eng::Behaviour {
  public:
    // What moves; the component's own object when unset.
    eng::Transform* tweenTarget = nullptr;
    eng::Ease easing = eng::Ease::Linear;
    // Used in place of the easing when given.
    std::optional<eng::AnimationCurve> curve;
    // Seconds between the screen showing and the movement starting.
    float delay = 1;
    float duration = 0.2f;
    BaseUI* baseScreen = nullptr;
    bool isOpen = false;

    // Closed, and moving back before the screen's close completes.
    bool IsClosing() const;

    void Awake() override;
    void OnDestroy() override;
    void ReadFields(const eng::Fields& fields) override;

  protected:
    eng::Transform& Target();
    // Puts the target at the opening's start and plays it toward the open state.
    virtual eng::TweenHandle PlayOpen(eng::Transform& target) = 0;
    // Puts the target at the open state and plays it back.
    virtual eng::TweenHandle PlayClose(eng::Transform& target) = 0;
    // Once the screen is known, before anything plays.
    virtual void Attach(BaseUI& /*screen*/) {}
    virtual void BeforeCloseUI(BaseUI& /*screen*/) {}

  private:
    void OnScreenOpen(BaseUI* screen);
    void OnScreenClose(BaseUI* screen);
    void Finished();
    // A screen on its way out takes no more taps: a second tap on a closing dialog's button would
    // run its action again.
    void SetScreenInteractable(bool value);
    eng::TweenHandle Shape(eng::TweenHandle tween, float startDelay);
};

// Slides the target from startPosition to endPosition when the screen opens, and back when it
// closes.
class UIScreenPosition final : public ScreenAnimation {
  public:
    eng::Vec3 startPosition{};
    eng::Vec3 endPosition{};

    // Take the target's current place as the start or the end (for laying templates out).
    void SetStartToCurrentValue();
    void SetEndToCurrentValue();
    void ReadFields(const eng::Fields& fields) override;

  protected:
    eng::TweenHandle PlayOpen(eng::Transform& target) override;
    eng::TweenHandle PlayClose(eng::Transform& target) override;
};

// Scales the target from fromScale to toScale when the screen opens, and back when it closes.
class UITweenScale final : public ScreenAnimation {
  public:
    eng::Vec3 fromScale = eng::Vec3::One();
    eng::Vec3 toScale = eng::Vec3::One();

    void ReadFields(const eng::Fields& fields) override;

  protected:
    eng::TweenHandle PlayOpen(eng::Transform& target) override;
    eng::TweenHandle PlayClose(eng::Transform& target) override;
    void Attach(BaseUI& screen) override;
    void BeforeCloseUI(BaseUI& screen) override;
};
