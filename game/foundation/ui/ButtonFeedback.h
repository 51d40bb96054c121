#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

// A button's answer to the pointer: toward the hover value when the pointer comes over it, toward
// the pressed value when pressed, back to rest when it leaves or lets go; each move a linear tween
// of `duration`. The rest value is taken when the component starts.
class ButtonFeedback : public eng::Behaviour,
                       public eng::IPointerEnterHandler,
                       public eng::IPointerExitHandler,
                       public eng::IPointerDownHandler,
                       public eng::IPointerUpHandler {
  public:
    // What moves; the component's own object when unset.
    eng::Transform* target = nullptr;
    eng::Vec3 hover{};
    eng::Vec3 pressed{};
    float duration = 0.2f;

    void Start() override;
    // A button hidden while pressed comes back at rest.
    void OnDisable() override;
    void OnPointerEnter(eng::PointerEventData& event) override;
    void OnPointerExit(eng::PointerEventData& event) override;
    void OnPointerDown(eng::PointerEventData& event) override;
    void OnPointerUp(eng::PointerEventData& event) override;
    void ReadFields(const eng::Fields& fields) override;

  protected:
    ButtonFeedback(eng::Vec3 hoverValue, eng::Vec3 pressedValue) : hover(hoverValue), pressed(pressedValue) {}

    virtual eng::Vec3 Read(const eng::Transform& t) const = 0;
    virtual void Write(eng::Transform& t, eng::Vec3 value) const = 0;
    virtual eng::TweenHandle TweenTo(eng::Transform& t, eng::Vec3 value) const = 0;
    // The value a hover or press setting stands for, seen from rest.
    virtual eng::Vec3 Toward(eng::Vec3 setting, eng::Vec3 rest) const = 0;

  private:
    eng::Transform& Target() const;
    void Play(eng::Vec3 value);

    bool started = false;
    eng::Vec3 rest{};
    eng::TweenHandle running;
};

class UIButtonScale final : public ButtonFeedback {
  public:
    UIButtonScale() : ButtonFeedback({1.1f, 1.1f, 1.1f}, {1.05f, 1.05f, 1.05f}) {}

  protected:
    eng::Vec3 Read(const eng::Transform& t) const override;
    void Write(eng::Transform& t, eng::Vec3 value) const override;
    eng::TweenHandle TweenTo(eng::Transform& t, eng::Vec3 value) const override;
    eng::Vec3 Toward(eng::Vec3 setting, eng::Vec3) const override { return setting; }
};

class UIButtonOffset final : public ButtonFeedback {
  public:
    UIButtonOffset() : ButtonFeedback({0, 0, 0}, {2, -2, 0}) {}

  protected:
    eng::Vec3 Read(const eng::Transform& t) const override;
    void Write(eng::Transform& t, eng::Vec3 value) const override;
    eng::TweenHandle TweenTo(eng::Transform& t, eng::Vec3 value) const override;
    eng::Vec3 Toward(eng::Vec3 setting, eng::Vec3 restValue) const override { return restValue + setting; }
};

// Hover and pressed are Euler angles turned on top of the rest rotation (UI turns about one axis,
// where adding the angles composes the rotations).
class UIButtonRotation final : public ButtonFeedback {
  public:
    UIButtonRotation() : ButtonFeedback({0, 0, 0}, {0, 0, 0}) {}

  protected:
    eng::Vec3 Read(const eng::Transform& t) const override;
    void Write(eng::Transform& t, eng::Vec3 value) const override;
    eng::TweenHandle TweenTo(eng::Transform& t, eng::Vec3 value) const override;
    eng::Vec3 Toward(eng::Vec3 setting, eng::Vec3 restValue) const override { return restValue + setting; }
};

// Shows (or, with state false, hides) its target when the button is clicked.
class UIButtonActivate final : public eng::Behaviour, public eng::IPointerClickHandler {
  public:
    eng::GameObject* target = nullptr;
    bool state = true;

    void OnPointerClick(eng::PointerEventData& event) override;
    void ReadFields(const eng::Fields& fields) override;
};
