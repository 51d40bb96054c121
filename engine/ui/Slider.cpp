/*
 * Keeps a value within its range and shows it through the anchors of the fill and handle. Value
 * changes at run time go through Set, which clamps, stores, updates the visuals and then notifies
 * if asked. Pointer input is turned into a fraction of the track and takes the same path.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Guard.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiActions.h"
#include "engine/ui/UiRaycast.h"

namespace eng {

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::normalizedValue() const {
    return maxValue_ > minValue_ ? (value_ - minValue_) / (maxValue_ - minValue_) : 0.0f;
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(Lerp(minValue_, maxValue_, Clamp01(normalized)));
}

void Slider::SetRange(float minValue, float maxValue) {
    minValue_ = minValue;
    maxValue_ = maxValue;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

float Slider::Clamped(float value) const {
    // An empty or inverted range gives the minimum; std::clamp needs ordered bounds.
    float clamped = maxValue_ > minValue_ ? std::clamp(value, minValue_, maxValue_) : minValue_;
    return wholeNumbers_ ? std::round(clamped) : clamped;
}

void Slider::SetFillRect(RectTransform* fill) {
    fillRect_ = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handleRect_ = handle;
    UpdateVisuals();
}

void Slider::Set(float value, bool notify) {
    float clamped = Clamped(value);
    if (clamped == value_) {
        // The range may have changed even though the value did not, so the visuals are refreshed,
        // without notifying.
        UpdateVisuals();
        return;
    }
    value_ = clamped;
    UpdateVisuals();
    if (!notify) return;
    // Iterates over a copy, so a call may change the bindings while they run.
    auto bound = boundChanges_;
    for (const auto& call : bound)
        Guarded("slider change", name(), [&] { call(value_); });
    onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int axis = vertical() ? 1 : 0;
    auto along = [axis](float v) { return axis == 0 ? Vec2{v, 0} : Vec2{0, v}; };
    auto other = [axis](float v) { return axis == 0 ? Vec2{0, v} : Vec2{v, 0}; };
    if (fillRect_) {
        // At 0.25, a right-to-left fill spans 0.75 to 1 along the axis, and a left-to-right one 0
        // to 0.25. Across the axis it fills the parent.
        Vec2 min = reversed() ? along(1 - n) : Vec2{};
        Vec2 max = (reversed() ? along(1) : along(n)) + other(1);
        fillRect_->SetAnchors(min, max);
    }
    if (handleRect_) {
        float at = reversed() ? 1 - n : n;
        // Both anchors share one point along the axis, so the handle's length there comes from its
        // size delta alone.
        handleRect_->SetAnchors(along(at), along(at) + other(1));
    }
}

void Slider::SetFromPointer(const PointerEventData& event) {
    // The fill's anchors are fractions of its parent, so the pointer is measured against that same
    // rectangle.
    const RectTransform* area =
        fillRect_ && fillRect_->parent() ? AsRect(*fillRect_->parent()) : AsRect(transform());
    Vec2 local;
    if (!area || !ScreenPointToLocalPointInRectangle(*area, event.position, local)) return;
    Rect r = area->rect();
    float n = vertical() ? (r.height > 0 ? (local.y - r.y) / r.height : 0)
                         : (r.width > 0 ? (local.x - r.x) / r.width : 0);
    // Reversed, a pointer at 0.2 of the track means 0.8.
    SetNormalizedValue(reversed() ? 1 - Clamp01(n) : n);
}

void Slider::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) SetFromPointer(event);
}

void Slider::OnDrag(PointerEventData& event) {
    if (IsInteractable()) SetFromPointer(event);
}

void Slider::Awake() {
    Selectable::Awake();
    // ReadFields stores the value as given; it is brought into range here without notifying.
    value_ = Clamped(value_);
    UpdateVisuals();
}

void Slider::ReadFields(const Fields& fields) {
    Selectable::ReadFields(fields);
    fields.Get("minValue", minValue_);
    fields.Get("maxValue", maxValue_);
    fields.Get("wholeNumbers", wholeNumbers_);
    fields.Get("direction", direction_);
    fields.Get("value", value_);
    fields.Ref("fillRect", fillRect_);
    fields.Ref("handleRect", handleRect_);
    UiActions::ReadBindings(fields, "onValueChanged", boundChanges_);
}

}  // namespace eng
