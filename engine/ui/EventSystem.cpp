/*
 * Turns the frame's input into handler calls on UI objects. Input replays the pointer events in
 * order, then passes on scrolling, typed text and two editing keys. Each pointer has a state that
 * carries its press, hover chain and drag from one event to the next, while text and keys go to
 * the one selected object. Handlers may destroy objects, so targets are held weakly and looked up
 * again between calls. A release counts only after a press of the same pointer.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/render/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRaycast.h"

namespace eng {

using namespace ui_events;

EventSystem* EventSystem::Current() {
    return Application::HasCurrent() ? Application::Current().GetModule<EventSystem>() : nullptr;
}

void EventSystem::Input() {
    Canvas::ForceUpdateCanvases();
    for (const PointerEvent& e : eng::Input::pointerEvents()) {
        switch (e.type) {
            case PointerEventType::Down:
                PointerDown(e.id, e.position);
                break;
            case PointerEventType::Move:
                PointerMove(e.id, e.position);
                break;
            case PointerEventType::Up:
                PointerUp(e.id, e.position);
                break;
        }
    }
    if (eng::Input::scrollDelta() != Vec2{}) Scroll(eng::Input::scrollPosition(), eng::Input::scrollDelta());
    if (!eng::Input::textInput().empty()) TypeText(eng::Input::textInput());
    if (eng::Input::GetKeyDown(Key::Backspace)) Backspace();
    if (eng::Input::GetKeyDown(Key::Return)) Submit();
}

GameObject* EventSystem::RaycastObject(Vec2 screenPoint) const {
    Graphic* hit = RaycastTop(screenPoint);
    return hit ? &hit->gameObject() : nullptr;
}

EventSystem::PointerState& EventSystem::StateFor(int pointerId, Vec2 screenPoint) {
    auto [it, added] = pointers_.try_emplace(pointerId);
    PointerEventData& d = it->second.data;
    d.pointerId = pointerId;
    // Must be computed before the position is overwritten. A pointer seen for the first time has
    // no earlier position, so its delta is zero.
    d.delta = added ? Vec2{} : screenPoint - d.position;
    d.position = screenPoint;
    d.scrollDelta = {};
    return it->second;
}

void EventSystem::UpdateHover(PointerState& state, GameObject* target) {
    std::vector<Weak<GameObject>> now;
    // The chain holds the target and all its parents, so moving between two children of one panel
    // sends the panel neither an exit nor an enter.
    for (Transform* t = target ? &target->transform() : nullptr; t; t = t->parent())
        now.emplace_back(&t->gameObject());
    auto contains = [](const std::vector<Weak<GameObject>>& list, GameObject* o) {
        return std::any_of(list.begin(), list.end(), [o](const Weak<GameObject>& w) { return w.Get() == o; });
    };
    // The new chain is stored before any handler runs, so handlers are given the new hovered
    // object. Exits go out before enters.
    std::vector<Weak<GameObject>> before = std::move(state.hovered);
    state.hovered = now;
    state.data.hovered = target;
    for (const Weak<GameObject>& w : before) {
        GameObject* o = w.Get();
        if (o && !contains(now, o))
            Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(state.data); });
    }
    for (const Weak<GameObject>& w : now) {
        GameObject* o = w.Get();
        if (o && !contains(before, o))
            Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(state.data); });
    }
}

void EventSystem::SetSelected(GameObject* object) {
    GameObject* previous = selected_.Get();
    if (previous == object) return;
    Weak<GameObject> next = object;  // the deselect handler may destroy it
    // Set before the handlers run, so selected_ already names the new object during OnDeselect.
    selected_ = object;
    if (previous) Execute<IDeselectHandler>(previous, [](IDeselectHandler& h) { h.OnDeselect(); });
    if (GameObject* o = next.Get()) Execute<ISelectHandler>(o, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::PointerDown(int pointerId, Vec2 screenPoint) {
    // Repeated for each pointer event, since a handler of an earlier one may have enabled a canvas
    // or changed its scaler.
    Canvas::ForceUpdateCanvases();
    PointerState& state = StateFor(pointerId, screenPoint);
    // A second down without an up closes the old press first: its objects get their up and
    // end-drag, but no click or drop.
    if (state.pressed) Release(state, RaycastObject(screenPoint), false);
    // Handlers may destroy anything (a scene change), so the hit is looked at again after each.
    Weak<GameObject> hit = RaycastObject(screenPoint);
    UpdateHover(state, hit.Get());
    PointerEventData& d = state.data;
    state.pressed = true;
    d.pressPosition = screenPoint;
    // StateFor measured the way from the pointer's last event; a press starts afresh and carries
    // no movement.
    d.delta = {};
    d.dragging = false;
    d.eligibleForClick = true;
    // Pressing where nothing can be selected passes null and so clears the selection.
    SetSelected(FindHandlerObject<ISelectHandler>(hit.Get()));
    Weak<GameObject> press =
        ExecuteHierarchy<IPointerDownHandler>(hit.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // An object that handles clicks but not downs still becomes the press target, or Release could
    // not match its click.
    if (!press) press = FindHandlerObject<IPointerClickHandler>(hit.Get());
    d.pointerPress = press;
    // Only an IDragHandler makes an object draggable; the begin and end calls go to that same
    // object.
    GameObject* drag = FindHandlerObject<IDragHandler>(hit.Get());
    d.pointerDrag = drag;
    if (drag) {
        Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
    }
}

void EventSystem::PointerMove(int pointerId, Vec2 screenPoint) {
    if (pointerId != kMouse && !pointers_.contains(pointerId)) return;  // a touch that never went down
    Canvas::ForceUpdateCanvases();
    PointerState& state = StateFor(pointerId, screenPoint);
    UpdateHover(state, RaycastObject(screenPoint));
    if (state.pressed) ProcessDrag(state);
}

void EventSystem::ProcessDrag(PointerState& state) {
    PointerEventData& d = state.data;
    GameObject* drag = d.pointerDrag.Get();
    if (!drag) return;
    if (!d.dragging) {
        // The straight distance from the press point decides, not the length of the path. Once the
        // drag has begun, coming back does not undo it.
        if ((d.position - d.pressPosition).Length() < dragThreshold_) return;
        d.dragging = true;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        // Something else took the drag (a scroll view under a button): the press is over.
        GameObject* press = d.pointerPress.Get();
        // If one object holds both press and drag, the press lives on, and a release over that
        // object still clicks.
        if (press && press != d.pointerDrag.Get()) {
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.eligibleForClick = false;
            d.pointerPress = nullptr;
        }
    }
    // Read again because OnBeginDrag may have destroyed the object or changed pointerDrag. The
    // first OnDrag follows in the same move as the begin.
    if (GameObject* target = d.pointerDrag.Get())
        Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(PointerState& state, GameObject* hitObject, bool allowClick) {
    PointerEventData& d = state.data;
    state.pressed = false;
    Weak<GameObject> hit = hitObject;
    if (GameObject* press = d.pointerPress.Get())
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // Looked up again because OnPointerUp may have destroyed the object.
    GameObject* press = d.pointerPress.Get();
    // The handler objects are compared, not the raw hits: pressing a button's label and releasing
    // over its background still clicks the button.
    GameObject* clickTarget = FindHandlerObject<IPointerClickHandler>(hit.Get());
    if (allowClick && press && press == clickTarget && d.eligibleForClick) {
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    } else if (allowClick && d.dragging) {
        ExecuteHierarchy<IDropHandler>(hit.Get(), [&](IDropHandler& h) { h.OnDrop(d); });
    }
    // Comes after the drop, so the drop target can still read pointerDrag, which is cleared only
    // below.
    if (d.dragging) {
        if (GameObject* drag = d.pointerDrag.Get())
            Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    d.dragging = false;
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.pointerDrag = nullptr;
}

void EventSystem::PointerUp(int pointerId, Vec2 screenPoint) {
    auto it = pointers_.find(pointerId);
    // Ignores the release of a pointer that never went down or was already cancelled.
    if (it == pointers_.end() || !it->second.pressed) return;
    Canvas::ForceUpdateCanvases();
    PointerState& state = StateFor(pointerId, screenPoint);
    GameObject* hit = RaycastObject(screenPoint);
    Release(state, hit, true);
    if (pointerId == kMouse) {
        // The mouse stays on screen, so its hover is worked out by a new raycast, as the click may
        // have changed the UI. A lifted touch hovers over nothing and is forgotten.
        UpdateHover(state, RaycastObject(screenPoint));
    } else {
        // Exits go out before the erase, since the handlers are given the data stored in this
        // entry.
        UpdateHover(state, nullptr);
        pointers_.erase(pointerId);
    }
}

void EventSystem::CancelPointer(int pointerId) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    // With no hit object and clicks disallowed, the pressed and dragged objects are told of the
    // end, but nothing is clicked or dropped on.
    if (it->second.pressed) Release(it->second, nullptr, false);
    UpdateHover(it->second, nullptr);
    pointers_.erase(pointerId);
}

void EventSystem::Scroll(Vec2 screenPoint, Vec2 delta) {
    Canvas::ForceUpdateCanvases();
    PointerState& state = StateFor(kMouse, screenPoint);
    // Must follow StateFor, which resets the scroll delta. Scrolling shares the mouse's state and
    // creates it if there was no mouse event yet.
    state.data.scrollDelta = delta;
    ExecuteHierarchy<IScrollHandler>(RaycastObject(screenPoint),
                                     [&](IScrollHandler& h) { h.OnScroll(state.data); });
}

void EventSystem::TypeText(std::string_view utf8) {
    Execute<ITextInputHandler>(selected_.Get(), [&](ITextInputHandler& h) { h.OnTextInput(utf8); });
}

void EventSystem::Backspace() {
    Execute<ITextInputHandler>(selected_.Get(), [](ITextInputHandler& h) { h.OnBackspace(); });
}

void EventSystem::Submit() {
    Execute<ITextInputHandler>(selected_.Get(), [](ITextInputHandler& h) { h.OnSubmit(); });
}

bool EventSystem::IsPointerOverUi(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // Raycasts anew at the last known position, so UI changes since the last event count. An
    // unknown pointer, such as a lifted touch, gives false.
    return it != pointers_.end() && RaycastObject(it->second.data.position) != nullptr;
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // Points into the stored state, so it must not be kept past a touch's release or a cancel,
    // which erase the entry.
    return it == pointers_.end() ? nullptr : &it->second.data;
}

}  // namespace eng
