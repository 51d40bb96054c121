#pragma once

#include <functional>
#include <set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/EventHandlers.h"

namespace eng {
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace eng

// A floating joystick: a touch anywhere in its area puts the knob under the finger, and dragging
// away from that point steers, up to movementRange screen pixels for full speed. The arrow keys
// and WASD steer through it as well while no finger holds it. It writes into InputManager.
class MobileMovementJoystick : public eng::Behaviour,
                               public eng::IPointerDownHandler,
                               public eng::IDragHandler,
                               public eng::IPointerUpHandler {
  public:
    // Ids of the pointers that hold a joystick right now.
    static inline std::set<int> JoystickTouches;

    float movementRange = 150;
    bool interactable = true;
    bool setAsLastSiblingOnDrag = false;
    bool hideWhileIdle = false;
    float backgroundAlphaWhileIdling = 1;
    float backgroundAlphaWhileMoving = 1;
    float handlerAlphaWhileIdling = 1;
    float handlerAlphaWhileMoving = 1;
    eng::RectTransform* controllerBackground = nullptr;  // the ring
    eng::RectTransform* controllerHandler = nullptr;     // the knob

    // Listeners added by code; the template's bindings run before them.
    eng::Event<> onPointerDown;
    eng::Event<> onPointerUp;

    bool IsDragging() const { return isDragging_; }
    eng::Vec2 CurrentPosition() const { return currentPosition_; }

    // The whole joystick's opacity while it is held (and while idle unless it hides then).
    void OnLoadAlpha(float alpha);

    void ReadFields(const eng::Fields& fields) override;
    void Start() override;
    void Update(float dt) override;
    void OnDisable() override;

    void OnPointerDown(eng::PointerEventData& event) override;
    void OnDrag(eng::PointerEventData& event) override;
    void OnPointerUp(eng::PointerEventData& event) override;

  private:
    void SetIdleState();
    void SetAlphas(float background, float handler);
    void SetHandlerLocalPosition(eng::Vec2 local);
    // Lets go of the touch: the knob back to rest, the pointer forgotten, steering stopped.
    void EndTouch();
    void SteerByKeys();
    void StopKeySteering();
    void Raise(const std::vector<std::function<void()>>& bound, const eng::Event<>& event) const;

    eng::CanvasGroup* canvasGroup_ = nullptr;
    eng::RectTransform* rectTransform_ = nullptr;
    std::vector<std::function<void()>> boundPointerDown_;
    std::vector<std::function<void()>> boundPointerUp_;

    bool isDragging_ = false;
    // Only the pointer that started the drag moves and releases the knob.
    int dragPointerId_ = -1;
    bool keySteering_ = false;
    eng::Vec2 currentPosition_;
    eng::Vec3 backgroundOffset;
    eng::Vec3 defaultControllerLocalPosition;
    eng::Vec2 startDragPosition;
    eng::Vec2 startDragLocalPosition;
    int defaultSiblingIndex = 0;
    float defaultCanvasGroupAlpha = 1;
};
