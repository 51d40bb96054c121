#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/ui/EventHandlers.h"

namespace eng {

// Routes pointers to the UI: down, up, click, enter, exit, drag (after the pointer moved
// dragThreshold pixels from the press), drop and scroll go to the top raycast target or the
// nearest object above it with a handler; up, click and the drag events go to the objects that
// took the press. Pointer 0 is the mouse (it hovers); other ids are touches, which enter at the
// press and exit at the release. Runs in the input phase from eng::Input; tests call the pointer
// functions directly, which dispatch at once.
class EventSystem final : public Module {
  public:
    static constexpr int kMouse = 0;

    // The event system of the current application, or null.
    static EventSystem* Current();

    void Input() override;

    void PointerDown(int pointerId, Vec2 screenPoint);
    void PointerMove(int pointerId, Vec2 screenPoint);
    void PointerUp(int pointerId, Vec2 screenPoint);
    // Ends a pointer without a click (a lost focus): up and end-drag go out, nothing else.
    void CancelPointer(int pointerId);
    void Scroll(Vec2 screenPoint, Vec2 delta);

    // Typed text and editing keys, for the selected object.
    void TypeText(std::string_view utf8);
    void Backspace();
    void Submit();

    // The top raycast target's object at a screen point, or null.
    GameObject* RaycastObject(Vec2 screenPoint) const;
    bool IsPointerOverUi(int pointerId) const;
    // The state of a pointer that is down (or the hovering mouse); null when unknown.
    const PointerEventData* pointer(int pointerId) const;

    float dragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    GameObject* selected() const { return selected_.Get(); }
    void SetSelected(GameObject* object);

  private:
    struct PointerState {
        PointerEventData data;
        std::vector<Weak<GameObject>> hovered;  // the hovered object and its ancestors, deepest first
        bool pressed = false;
    };

    PointerState& StateFor(int pointerId, Vec2 screenPoint);
    void UpdateHover(PointerState& state, GameObject* target);
    void ProcessDrag(PointerState& state);
    void Release(PointerState& state, GameObject* hit, bool allowClick);

    std::map<int, PointerState> pointers_;
    Weak<GameObject> selected_;
    float dragThreshold_ = 10;
};

}  // namespace eng
