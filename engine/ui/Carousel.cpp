/*
 * Keeps a continuous position, measured in items, and places pooled cells around it. Dragging,
 * gliding, tweens and jumps all move the view through SetPosition, which updates the cells and
 * then tells the listeners. A release either starts a glide, which Update slows down, or goes to
 * Settle, which tweens to the nearest item. ReportSelection runs once the carousel has come to
 * rest, so passing over items on the way is not reported.
 */
#include "engine/ui/Carousel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/system/Log.h"
#include "engine/tween/TweenValue.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycast.h"

namespace eng {

float Carousel::ItemLength() const {
    const RectTransform* rect = AsRect(transform());
    if (!rect) return 1;
    float length = horizontal_ ? rect->size().x : rect->size().y;
    // A view 500 units wide with a cellInterval of 0.2 gives 100 units per item. The lower bound
    // keeps OnDrag from dividing by zero.
    return std::max(1e-3f, length * cellInterval_);
}

float Carousel::NormalizedPositionOf(int index) const {
    // With position 2, cellInterval 0.2 and scrollOffset 0.5, item 3 lies at (3 - 2) * 0.2 + 0.5 =
    // 0.7.
    return (static_cast<float>(index) - position_) * cellInterval_ + scrollOffset_;
}

int Carousel::currentIndex() const {
    if (count_ <= 0) return -1;
    // The clamp matters while the position is dragged past an end: -0.6 rounds to -1 but still
    // means item 0.
    return std::clamp(static_cast<int>(std::lround(position_)), 0, count_ - 1);
}

void Carousel::SetCount(int count) {
    count_ = std::max(0, count);
    reported_ = -1;  // new items: the next rest is news even on the same index
    cells.ReleaseAll();
    SetPosition(count_ > 0 ? std::clamp(position_, 0.0f, static_cast<float>(count_ - 1)) : 0.0f);
    UpdateCells(true);
}

TweenHandle Carousel::ScrollTo(float position, float duration, Ease ease) {
    // Ends any glide first, or Update would go on moving the position against the tween.
    gliding_ = false;
    velocity_ = 0;
    snap_ = TweenValue<float>(
                this, *this, TweenKind::Factor, [this] { return position_; },
                [this](float p) { SetPosition(p); }, position, duration)
                .SetEase(ease)
                .OnComplete([this] { ReportSelection(); });
    return snap_;
}

void Carousel::JumpTo(int index) {
    snap_.Kill();
    gliding_ = false;
    velocity_ = 0;
    SetPosition(static_cast<float>(index));
    ReportSelection();
}

void Carousel::RefreshVisibleCells() {
    UpdateCells(true);
}

void Carousel::SetPosition(float position) {
    bool moved = position != position_;
    position_ = position;
    // Runs even when the position is unchanged, because SetCount has just released the cells.
    // Listeners are called afterwards and find the cells already in place.
    UpdateCells(false);
    if (moved) onPositionChanged.Invoke(position_);
}

void Carousel::ReportSelection() {
    int index = currentIndex();
    if (index < 0 || index == reported_) return;
    reported_ = index;
    onSelectionChanged.Invoke(index);
}

void Carousel::Settle() {
    int target = currentIndex();
    if (target < 0) return;
    // Close enough to land exactly on the item, without a tween over an invisible distance.
    if (std::fabs(position_ - static_cast<float>(target)) < 1e-4f) {
        SetPosition(static_cast<float>(target));
        ReportSelection();
        return;
    }
    ScrollTo(static_cast<float>(target), snapDuration_, snapEase_);
}

void Carousel::UpdateCells(bool refreshAll) {
    int first = 0, last = -1;
    if (count_ > 0 && cellInterval_ > 0) {
        // Keeps the items whose normalized place lies strictly between -cellInterval and 1 +
        // cellInterval, one interval beyond each end of the view. At position 0 with cellInterval
        // 0.2 and scrollOffset 0.5, the bounds are -3.5 and 3.5, so the range is -3 to 3, cut to 0
        // to 3 by the item limits.
        first = std::max(
            0, static_cast<int>(std::floor(position_ - (scrollOffset_ + cellInterval_) / cellInterval_)) + 1);
        last = std::min(
            count_ - 1,
            static_cast<int>(std::ceil(position_ + (1 + cellInterval_ - scrollOffset_) / cellInterval_)) - 1);
    }
    // Released before the loop so that Acquire can reuse these cells in the same pass. With no
    // items the range is 0 to -1, which releases them all.
    cells.ReleaseOutside(first, last);
    const RectTransform* self = AsRect(transform());
    float length = self ? (horizontal_ ? self->size().x : self->size().y) : 0;
    for (int index = first; index <= last; ++index) {
        bool fresh = false;
        GameObject* cell = cells.Acquire(index, transform(), name(), fresh);
        if (!cell) return;
        if ((fresh || refreshAll) && onCellUpdate)
            Guarded("cell update", name(), [&] { onCellUpdate(*cell, index); });
        float normalized = NormalizedPositionOf(index);
        if (RectTransform* r = AsRect(cell->transform())) {
            // Distance from the view's centre: 0.5 gives 0 and 1 gives half the length. The
            // vertical case negates it, since y points up and later items go down.
            float along = (normalized - 0.5f) * length;
            r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            r->SetAnchoredPosition(horizontal_ ? Vec2{along, 0} : Vec2{0, -along});
        }
        if (onCellPosition)
            Guarded("cell position", name(), [&] { onCellPosition(*cell, index, normalized); });
    }
}

bool Carousel::AxisPointer(Vec2 screenPoint, float& along) const {
    const RectTransform* rect = AsRect(transform());
    Vec2 local;
    if (!rect || !ScreenPointToLocalPointInRectangle(*rect, screenPoint, local)) return false;
    along = horizontal_ ? local.x : -local.y;
    return true;
}

void Carousel::OnBeginDrag(PointerEventData& event) {
    // A second pointer cannot take over a running drag. Measuring from the press position makes
    // the movement made before the drag began count too.
    if (dragging_ || !AxisPointer(event.pressPosition, dragStartAlong_)) return;
    snap_.Kill();
    dragging_ = true;
    gliding_ = false;
    velocity_ = 0;
    dragPointer_ = event.pointerId;
    dragStartPosition_ = previousPosition_ = position_;
}

void Carousel::OnDrag(PointerEventData& event) {
    float along = 0;
    if (!dragging_ || event.pointerId != dragPointer_ || !AxisPointer(event.position, along)) return;
    // Dragging towards later items moves the content back: 50 units to the right at 100 units per
    // item lowers the position by 0.5.
    float p = dragStartPosition_ - (along - dragStartAlong_) / ItemLength();
    // Past either end the carousel follows the finger less and less.
    float limit = std::clamp(p, 0.0f, static_cast<float>(std::max(0, count_ - 1)));
    float over = p - limit;
    // An overshoot of 1 item shows as 0.5 and one of 3 as 0.75, so the pull never reaches a whole
    // item.
    SetPosition(limit + over / (1 + std::fabs(over)));
}

void Carousel::OnEndDrag(PointerEventData& event) {
    if (!dragging_ || event.pointerId != dragPointer_) return;
    dragging_ = false;
    bool inside = position_ >= 0 && position_ <= static_cast<float>(count_ - 1);
    if (inside && std::fabs(velocity_) >= swipeVelocity_) {
        gliding_ = true;  // a swipe: glide on, then snap
    } else {
        Settle();
    }
}

void Carousel::Update(float dt) {
    if (dt <= 0) return;
    if (dragging_) {
        // A smoothed speed in items per second: a 0.016 s frame takes over 16% of the newest
        // value, and frames of 0.1 s or more take all of it. A finger held still before release
        // therefore loses its swipe.
        velocity_ = Lerp(velocity_, (position_ - previousPosition_) / dt, std::min(1.0f, dt * 10));
        previousPosition_ = position_;
    } else if (gliding_) {
        // Raising the rate to dt makes the slowdown independent of frame rate: at 0.03, 3% of the
        // speed is left after one second.
        velocity_ *= std::pow(decelerationRate_, dt);
        SetPosition(position_ + velocity_ * dt);
        bool inside = position_ >= 0 && position_ <= static_cast<float>(count_ - 1);
        if (!inside || std::fabs(velocity_) < snapVelocity_) {
            gliding_ = false;
            Settle();
        }
    }
}

void Carousel::OnDisable() {
    dragging_ = false;
    if (gliding_) {
        gliding_ = false;
        // A glide is cut short at its nearest item, which is reported like any other rest.
        JumpTo(currentIndex());
    }
}

void Carousel::ReadFields(const Fields& fields) {
    cells.ReadTemplate(fields, name());
    fields.Get("horizontal", horizontal_);
    fields.Get("cellInterval", cellInterval_);
    fields.Get("scrollOffset", scrollOffset_);
    fields.Get("snapDuration", snapDuration_);
    ReadEase(fields, "snapEase", snapEase_);
    fields.Get("decelerationRate", decelerationRate_);
}

}  // namespace eng
