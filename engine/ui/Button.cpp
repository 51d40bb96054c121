/*
 * Turns a pointer click into handler calls: Press checks the button's state, runs the template's
 * bindings one by one, then raises onClick.
 */
#include "engine/ui/Button.h"

#include "engine/core/Fields.h"
#include "engine/ui/UiActions.h"

namespace eng {

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    Weak<Button> self = this;
    // A handler may destroy this button, so the loop walks a copy and stops once self is null.
    auto bound = boundClicks_;
    for (const auto& call : bound) {
        Guarded("button click", name(), call);
        if (!self) return;
    }
    onClick.Invoke();
}

void Button::ReadFields(const Fields& fields) {
    Selectable::ReadFields(fields);
    UiActions::ReadBindings(fields, "onClick", boundClicks_);
}

}  // namespace eng
