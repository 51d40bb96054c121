/*
 * Keeps an on/off state, its check graphic and its listeners in step, alone or within a group.
 * Clicks and setters end in Set, which applies the group's rule, stores the state, switches the
 * others off, updates the graphic and then notifies. The group holds plain pointers to its
 * members, so each toggle registers itself and leaves again on destruction.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Guard.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiActions.h"

namespace eng {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* group = group_.Get();
    if (!on && group && !group->allowSwitchOff()) return;  // the group keeps one on
    isOn_ = on;
    // isOn_ is already true here, so listeners of the toggles being switched off see this one as
    // on.
    if (on && group) group->TurnOthersOff(*this);
    ShowGraphic();
    if (notify) Notify();
}

// A listener may flip or destroy this toggle. The value and the bound calls are therefore copied
// first, so each listener gets the same value, and the weak reference ends the loop once the
// toggle is gone.
void Toggle::Notify() {
    bool on = isOn_;
    Weak<Toggle> self = this;
    auto bound = boundChanges_;
    for (const auto& call : bound) {
        Guarded("toggle change", name(), [&] { call(on); });
        if (!self) return;
    }
    onValueChanged.Invoke(on);
}

void Toggle::ShowGraphic() {
    if (graphic_) graphic_->SetEnabled(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->Unregister(*this);
    group_ = group;
    if (group) {
        group->Register(*this);
        if (isOn_) group->TurnOthersOff(*this);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Awake() {
    Selectable::Awake();
    if (ToggleGroup* group = group_.Get()) group->Register(*this);
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = group_.Get()) group->Unregister(*this);
}

void Toggle::ReadFields(const Fields& fields) {
    Selectable::ReadFields(fields);
    fields.Get("isOn", isOn_);
    fields.Ref("graphic", graphic_);
    fields.Ref("group", group_);
    UiActions::ReadBindings(fields, "onValueChanged", boundChanges_);
}

Toggle* ToggleGroup::ActiveToggle() const {
    auto it = std::find_if(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
    return it == toggles_.end() ? nullptr : *it;
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase(toggles_, &toggle);
}

// Writes the state directly instead of calling Set, which would refuse to switch a toggle off
// while allowSwitchOff is false.
void ToggleGroup::TurnOthersOff(const Toggle& on) {
    for (Toggle* t : std::vector<Toggle*>(toggles_)) {
        if (t != &on && t->isOn_) {
            t->isOn_ = false;
            t->ShowGraphic();
            t->Notify();
        }
    }
}

void ToggleGroup::ReadFields(const Fields& fields) {
    fields.Get("allowSwitchOff", allowSwitchOff_);
}

}  // namespace eng
