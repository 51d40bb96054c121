#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class GameObject;

// What a pointer handler is told. Positions are screen pixels (lower-left origin, y up).
struct PointerEventData {
    int pointerId = 0;
    Vec2 position;
    Vec2 delta;          // since the previous event of this pointer
    Vec2 pressPosition;  // where it went down
    Vec2 scrollDelta;
    bool dragging = false;
    // The object under the pointer (the top raycast target), the one that took the press and the
    // one being dragged; each may be gone by the time a handler looks.
    Weak<GameObject> hovered;
    Weak<GameObject> pointerPress;
    Weak<GameObject> pointerDrag;
    // Whether the press may still end in a click (a drag taken by another object cancels it).
    bool eligibleForClick = false;
};

// A component receives a pointer event by implementing the interface. The event goes to the top
// raycast target under the pointer, or the nearest object above it that implements the interface.
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};
class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};
class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& event) = 0;
};
// Sent at the press to the object that would be dragged, before any drag starts.
class IInitializePotentialDragHandler {
  public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
};
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};
// Sent at the release to the object under the pointer while something was dragged.
class IDropHandler {
  public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& event) = 0;
};
class IScrollHandler {
  public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& event) = 0;
};

}  // namespace eng

namespace eng {

// The selected object (the last one pressed that can be selected) hears of it.
class ISelectHandler {
  public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
  public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};
// Typed text and editing keys go to the selected object.
class ITextInputHandler {
  public:
    virtual ~ITextInputHandler() = default;
    virtual void OnTextInput(std::string_view utf8) = 0;
    virtual void OnBackspace() = 0;
    virtual void OnSubmit() = 0;
};

}  // namespace eng
