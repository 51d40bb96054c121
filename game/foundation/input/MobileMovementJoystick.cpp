/*
 * Turns a touch on the on-screen stick, or held keys, into the scene's steering state in
 * InputManager. A press places the knob and claims the finger, drags move the knob and write the
 * direction, and the lift or disabling the joystick restores the resting look. Keys are polled on
 * each update and count only while no finger steers. Start must have run before presses are
 * accepted, since it finds the canvas group and records the resting values.
 */
#include "game/foundation/input/MobileMovementJoystick.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiActions.h"
#include "engine/ui/UiRaycast.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/input/KeyboardSteering.h"

namespace {

void SetGraphicAlpha(eng::RectTransform* rect, float alpha) {
    if (!rect) return;
    if (auto* graphic = rect->gameObject().GetComponent<eng::Graphic>()) graphic->SetAlpha(alpha);
}

}  // namespace

void MobileMovementJoystick::ReadFields(const eng::Fields& fields) {
    fields.Get("movementRange", movementRange);
    fields.Get("interactable", interactable);
    fields.Get("setAsLastSiblingOnDrag", setAsLastSiblingOnDrag);
    fields.Get("hideWhileIdle", hideWhileIdle);
    fields.Get("backgroundAlphaWhileIdling", backgroundAlphaWhileIdling);
    fields.Get("backgroundAlphaWhileMoving", backgroundAlphaWhileMoving);
    fields.Get("handlerAlphaWhileIdling", handlerAlphaWhileIdling);
    fields.Get("handlerAlphaWhileMoving", handlerAlphaWhileMoving);
    fields.Ref("controllerBackground", controllerBackground);
    fields.Ref("controllerHandler", controllerHandler);
    eng::UiActions::ReadBindings(fields, "onPointerDown", boundPointerDown_);
    eng::UiActions::ReadBindings(fields, "onPointerUp", boundPointerUp_);
}

void MobileMovementJoystick::Start() {
    canvasGroup_ = gameObject().GetComponent<eng::CanvasGroup>();
    if (!canvasGroup_) canvasGroup_ = gameObject().AddComponent<eng::CanvasGroup>();
    rectTransform_ = eng::AsRect(transform());
    // Recorded once from the authored layout, so the background can later follow the knob at the
    // same distance.
    if (controllerBackground && controllerHandler)
        backgroundOffset = controllerBackground->position() - controllerHandler->position();
    SetAlphas(backgroundAlphaWhileIdling, handlerAlphaWhileIdling);
    // Must be read before SetIdleState below, which may set the group's alpha to 0; the stick
    // would then stay invisible during touches.
    defaultCanvasGroupAlpha = canvasGroup_->alpha();
    if (controllerHandler) defaultControllerLocalPosition = controllerHandler->localPosition();
    defaultSiblingIndex = transform().GetSiblingIndex();
    SetIdleState();
}

void MobileMovementJoystick::Update(float /*dt*/) {
    SteerByKeys();
}

void MobileMovementJoystick::OnDisable() {
    // A hidden joystick never hears its finger lift, so the touch ends here rather than leave the
    // character walking and every new touch refused.
    if (isDragging_) EndTouch();
    StopKeySteering();
    // The group is null when the component is disabled before Start has run.
    if (canvasGroup_) SetIdleState();
}

// Changes the alpha the stick returns to. Before Start only the field is set, and Start then
// overwrites it with the group's own alpha.
void MobileMovementJoystick::OnLoadAlpha(float alpha) {
    defaultCanvasGroupAlpha = alpha;
    if (!canvasGroup_) return;
    if (isDragging_)
        canvasGroup_->SetAlpha(defaultCanvasGroupAlpha);
    else
        SetIdleState();
}

void MobileMovementJoystick::OnPointerDown(eng::PointerEventData& event) {
    // One finger at a time: a second press is refused until the first touch ends.
    if (!interactable || isDragging_ || !canvasGroup_) return;
    // Raised before any state changes, so a listener that disables the joystick leaves nothing to
    // undo.
    Raise(boundPointerDown_, onPointerDown);
    // A listener that hid the joystick has ended the touch before it began.
    if (!isActiveAndEnabled()) return;

    eng::Vec2 local;
    if (rectTransform_ && eng::ScreenPointToLocalPointInRectangle(*rectTransform_, event.position, local))
        SetHandlerLocalPosition(local);
    if (setAsLastSiblingOnDrag) transform().SetAsLastSibling();
    if (controllerBackground && controllerHandler)
        controllerBackground->SetPosition(controllerHandler->position() + backgroundOffset);
    SetAlphas(backgroundAlphaWhileMoving, handlerAlphaWhileMoving);

    // Drags are measured from this screen point, not from the previous event, so rounding does not
    // add up.
    startDragPosition = currentPosition_ = event.position;
    if (controllerHandler) {
        // Read back after the knob has jumped to the finger, so the drag offset starts from the
        // pressed spot.
        eng::Vec3 knob = controllerHandler->localPosition();
        startDragLocalPosition = {knob.x, knob.y};
    }
    JoystickTouches.insert(event.pointerId);
    dragPointerId_ = event.pointerId;
    isDragging_ = true;
    canvasGroup_->SetAlpha(defaultCanvasGroupAlpha);
    // The finger takes over from the keys; it steers once it moves.
    StopKeySteering();
}

void MobileMovementJoystick::OnDrag(eng::PointerEventData& event) {
    if (!isDragging_ || event.pointerId != dragPointerId_) return;
    InputManager* input = InputManager::Instance();
    // Set on movement, not on the press: a finger that only rests on the stick does not make the
    // character walk.
    if (input) input->inputMove = true;
    currentPosition_ = event.position;
    eng::Vec2 offset = event.position - startDragPosition;
    // With a range of 100, an offset of (300, 400) has length 500 and is cut to (60, 80); the
    // direction sent below is then (0.6, 0.8). A shorter drag of (0, 50) sends (0, 0.5), so the
    // direction's length also tells how far the stick is pushed.
    if (offset.Length() > movementRange) offset = offset.Normalized() * movementRange;
    SetHandlerLocalPosition(startDragLocalPosition + offset);
    if (input) input->UpdateInputDirection(offset / movementRange);
}

void MobileMovementJoystick::OnPointerUp(eng::PointerEventData& event) {
    // Only another finger's lift, while one steers, leaves the stick alone: any other lift, also
    // one after a press that was refused, puts it back to rest and stops the walk.
    if (!canvasGroup_ || (isDragging_ && event.pointerId != dragPointerId_)) return;
    if (setAsLastSiblingOnDrag) transform().SetSiblingIndex(defaultSiblingIndex);
    // Listeners run while the touch still counts as active, so one that disables the joystick
    // makes OnDisable end it.
    Raise(boundPointerUp_, onPointerUp);
    if (!isActiveAndEnabled()) return;  // hiding it ended the touch already
    EndTouch();
    SetIdleState();
}

// Puts knob, background and alphas back to rest, frees the finger and stops the walk. It leaves
// the canvas group's alpha alone; callers follow it with SetIdleState.
void MobileMovementJoystick::EndTouch() {
    if (controllerHandler) controllerHandler->SetLocalPosition(defaultControllerLocalPosition);
    // Placed after the knob, because the background's position is derived from the knob's.
    if (controllerBackground && controllerHandler)
        controllerBackground->SetPosition(controllerHandler->position() + backgroundOffset);
    SetAlphas(backgroundAlphaWhileIdling, handlerAlphaWhileIdling);
    JoystickTouches.erase(dragPointerId_);
    dragPointerId_ = -1;
    isDragging_ = false;
    if (InputManager* input = InputManager::Instance()) input->inputMove = false;
}

void MobileMovementJoystick::SteerByKeys() {
    if (isDragging_) return;
    // Switching interactable off reads as no key held, so a walk by keys stops on the next update.
    eng::Vec2 direction = interactable ? KeyboardSteeringDirection() : eng::Vec2{};
    if (direction.SqrLength() == 0) {
        StopKeySteering();
        return;
    }
    keySteering_ = true;
    if (InputManager* input = InputManager::Instance()) {
        input->inputMove = true;
        input->UpdateInputDirection(direction);
    }
}

void MobileMovementJoystick::StopKeySteering() {
    // Clears inputMove only when the keys had set it, so calls without key steering leave the
    // shared flag untouched.
    if (!keySteering_) return;
    keySteering_ = false;
    if (InputManager* input = InputManager::Instance()) input->inputMove = false;
}

// Needs canvasGroup_ to be set; callers that may run before Start check it first.
void MobileMovementJoystick::SetIdleState() {
    canvasGroup_->SetAlpha(hideWhileIdle ? 0.0f : defaultCanvasGroupAlpha);
}

void MobileMovementJoystick::SetAlphas(float background, float handler) {
    SetGraphicAlpha(controllerBackground, background);
    SetGraphicAlpha(controllerHandler, handler);
}

void MobileMovementJoystick::SetHandlerLocalPosition(eng::Vec2 local) {
    if (controllerHandler) controllerHandler->SetLocalPosition({local.x, local.y, 0});
}

void MobileMovementJoystick::Raise(const std::vector<std::function<void()>>& bound,
                                   const eng::Event<>& event) const {
    // Iterates over a copy, so a callback that changes the bound list does not invalidate the
    // loop. The template's bindings run first, then the listeners added in code.
    for (const auto& call : std::vector(bound))
        eng::Guarded("joystick callback", name(), call);
    event.Invoke();
}
