/*
 * Keeps the pressed and interactable state and shows it as a tint. Presses, releases, enabling and
 * the interactable switch all end in RefreshTint, where disabled wins over pressed and pressed
 * over plain white.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace eng {

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    if (!value) pressed_ = false;
    RefreshTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::InteractableAt(gameObject());
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // The old graphic is no longer refreshed from here, so it would keep its last tint.
    if (Graphic* old = targetGraphic_.Get()) old->SetTint(Color::White());
    targetGraphic_ = graphic;
    RefreshTint();
}

void Selectable::RefreshTint() {
    Graphic* g = targetGraphic_.Get();
    if (!g) return;
    // Looks at this object's own switch only: a canvas group can refuse presses without the
    // disabled tint showing.
    if (!interactable_) {
        g->SetTint(disabledColor_);
    } else {
        g->SetTint(pressed_ ? pressedColor_ : Color::White());
    }
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    RefreshTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    RefreshTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {}
void Selectable::OnPointerExit(PointerEventData&) {}

void Selectable::Awake() {
    if (!targetGraphic_) targetGraphic_ = gameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    RefreshTint();
}

void Selectable::OnDisable() {
    // Otherwise it would show as pressed when enabled again.
    pressed_ = false;
    RefreshTint();
}

void Selectable::ReadFields(const Fields& fields) {
    fields.Get("interactable", interactable_);
    fields.Get("pressedColor", pressedColor_);
    fields.Get("disabledColor", disabledColor_);
    fields.Ref("targetGraphic", targetGraphic_);
}

}  // namespace eng
