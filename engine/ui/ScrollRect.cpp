/*
 * Moves a content rectangle by writing its anchored position. A drag places the content relative
 * to where it began, the wheel moves it by steps, and LateUpdate glides or springs it once no drag
 * is on. These paths end in SetContentPosition, which holds locked axes still and raises
 * onValueChanged. CalculateOffset supplies the correction at the edges for all of them, working
 * from bounds measured in viewport space. While a drag lasts, LateUpdate also measures the
 * content's speed, which becomes the glide after release.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycast.h"

namespace eng {

namespace {

// How far a pull past the edge shows: less and less as it grows, never more than the view.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // In a view of 100, a pull of 100 shows 100 * (1 - 1 / 1.55), about 35. The result nears the
    // view size but does not reach it.
    float shown = (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize;
    return overStretching < 0 ? -shown : shown;
}

// Picks a component by index, so that one loop body can serve both axes; this overload can also be
// assigned through.
float& Axis(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Axis(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below from hitting zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Going from 0 to 10, an output of 10.5 makes both sides true and is cut to 10; going down
    // from 10 to 0, an output of -0.5 makes both false and is cut to 0.
    if ((target - current > 0) == (output > target)) {  // overshot: stop at the target
        output = target;
        velocity = 0;
    }
    return output;
}

RectTransform* ScrollRect::viewport() const {
    return viewport_ ? viewport_ : AsRect(transform());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const RectTransform* view = viewport();
    if (!view) return {};
    Rect r = view->rect();
    return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* view = viewport();
    if (!content_ || !view) return {};
    Affine2D toView = view->LocalToWorld().Inverse() * content_->LocalToWorld();
    Rect r = content_->rect();
    Vec2 a = toView.Apply({r.xMin(), r.yMin()}), b = toView.Apply({r.xMax(), r.yMax()});
    // A negative scale swaps the corners, so minimum and maximum are sorted again.
    Bounds bounds{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    // Content smaller than the view counts as the view's size, grown around the content's pivot.
    Bounds v = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        float excess =
            (Axis(v.max, axis) - Axis(v.min, axis)) - (Axis(bounds.max, axis) - Axis(bounds.min, axis));
        if (excess <= 0) continue;
        float pivot = Axis(content_->pivot(), axis);
        // With a view of 100, content of 60 and pivot 1, all 40 missing units go below the minimum
        // and the maximum stays. Small content is thereby held to the side its pivot names.
        Axis(bounds.min, axis) -= excess * pivot;
        Axis(bounds.max, axis) += excess * (1 - pivot);
    }
    return bounds;
}

// With a view from 0 to 100 and content from -50 to 150, a delta of 60 puts the content's minimum
// at 10, so the offset is -10. An axis that does not scroll gets 0. Content is at least as large
// as the view here, so a gap opens on one side at a time.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset{};
    if (movementType_ == MovementType::Unrestricted || !content_) return offset;
    Bounds v = ViewBounds();
    Bounds c = ContentBounds();
    const bool axes[2] = {horizontal_, vertical_};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        float min = Axis(c.min, axis) + Axis(delta, axis);
        float max = Axis(c.max, axis) + Axis(delta, axis);
        if (min > Axis(v.min, axis)) {
            Axis(offset, axis) = Axis(v.min, axis) - min;
        } else if (max < Axis(v.max, axis)) {
            Axis(offset, axis) = Axis(v.max, axis) - max;
        }
    }
    return offset;
}

Vec2 ScrollRect::contentPosition() const {
    return content_ ? content_->anchoredPosition() : Vec2{};
}

void ScrollRect::SetContentPosition(Vec2 anchoredPosition) {
    if (!content_) return;
    Vec2 current = content_->anchoredPosition();
    if (!horizontal_) anchoredPosition.x = current.x;
    if (!vertical_) anchoredPosition.y = current.y;
    if (anchoredPosition == current) return;
    content_->SetAnchoredPosition(anchoredPosition);
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    Vec2 now = contentPosition();
    if (now == notifiedPosition_) return;
    // Stored before the event is raised, so a listener that sets the same position again does not
    // raise it twice.
    notifiedPosition_ = now;
    onValueChanged.Invoke(normalizedPosition());
}

// With content from -50 to 150 and a view from 0 to 100, 100 units are hidden and the result is 50
// / 100 = 0.5. When nothing is hidden there is no range to divide by, so the answer is 0 or 1 by
// which side the content lies on.
Vec2 ScrollRect::normalizedPosition() const {
    Bounds v = ViewBounds();
    Bounds c = ContentBounds();
    Vec2 out;
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = (Axis(c.max, axis) - Axis(c.min, axis)) - (Axis(v.max, axis) - Axis(v.min, axis));
        Axis(out, axis) = hidden > 1e-4f ? (Axis(v.min, axis) - Axis(c.min, axis)) / hidden
                                         : (Axis(v.min, axis) > Axis(c.min, axis) ? 1.0f : 0.0f);
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    if (!content_) return;
    Bounds v = ViewBounds();
    Bounds c = ContentBounds();
    Vec2 anchored = content_->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = (Axis(c.max, axis) - Axis(c.min, axis)) - (Axis(v.max, axis) - Axis(v.min, axis));
        // The inverse of normalizedPosition: with 100 hidden and a view minimum of 0, position
        // 0.25 wants the content's minimum at -25. The content then shifts by the difference from
        // its present minimum.
        float wantedMin = Axis(v.min, axis) - Axis(position, axis) * hidden;
        Axis(anchored, axis) += wantedMin - Axis(c.min, axis);
    }
    SetContentPosition(anchored);
    // A leftover glide would carry the content away from the position just set.
    velocity_ = {};
}

bool ScrollRect::LocalPointer(Vec2 screenPoint, Vec2& local) const {
    const RectTransform* view = viewport();
    return view && ScreenPointToLocalPointInRectangle(*view, screenPoint, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    // A second pointer cannot take over a running drag.
    if (dragging_ || !content_ || !LocalPointer(event.pressPosition, pointerStart_)) return;
    dragging_ = true;
    dragPointer_ = event.pointerId;
    contentStart_ = content_->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& event) {
    Vec2 local;
    if (!dragging_ || event.pointerId != dragPointer_ || !LocalPointer(event.position, local)) return;
    // Computed from the start of the drag rather than added up per event, so bringing the pointer
    // back brings the content back, even after a pull past the edge.
    Vec2 position = contentStart_ + (local - pointerStart_);
    Vec2 offset = CalculateOffset(position - content_->anchoredPosition());
    // This lands exactly on the edge; the elastic case below then lets part of the pull show
    // again.
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        Bounds v = ViewBounds();
        for (int axis = 0; axis < 2; ++axis) {
            float over = Axis(offset, axis);
            if (over != 0) Axis(position, axis) -= RubberDelta(over, Axis(v.max, axis) - Axis(v.min, axis));
        }
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& event) {
    // The velocity is kept, since LateUpdate carries it on as the glide.
    if (event.pointerId == dragPointer_) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& event) {
    if (!content_) return;
    Vec2 delta{-event.scrollDelta.x, -event.scrollDelta.y};
    if (vertical_ && !horizontal_ && delta.y == 0) delta.y = delta.x;  // a sideways wheel still scrolls
    Vec2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
    // Elastic content may be wheeled past its edge; LateUpdate then springs it back.
    if (movementType_ == MovementType::Clamped)
        position += CalculateOffset(position - content_->anchoredPosition());
    SetContentPosition(position);
}

void ScrollRect::LateUpdate(float dt) {
    // The drag speed below divides by dt.
    if (!content_ || dt <= 0) return;
    Vec2 offset = CalculateOffset({});
    if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
        Vec2 position = content_->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = Axis(velocity_, axis);
            if (movementType_ == MovementType::Elastic && Axis(offset, axis) != 0) {
                float p = Axis(position, axis);
                // The offset is the distance back to the edge, so the spring's target is the edge
                // itself; elasticity_ is its smoothing time.
                Axis(position, axis) = SmoothDamp(p, p + Axis(offset, axis), speed, elasticity_, dt);
                if (std::fabs(speed) < 1) speed = 0;
            } else if (inertia_) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.135, a speed of 1000 falls to 135.
                speed *= std::pow(decelerationRate_, dt);
                // Decay alone would never reach zero, so slow movement is cut off here.
                if (std::fabs(speed) < 1) speed = 0;
                Axis(position, axis) += speed * dt;
            } else {
                speed = 0;
            }
        }
        if (movementType_ == MovementType::Clamped)
            position += CalculateOffset(position - content_->anchoredPosition());
        SetContentPosition(position);
    }
    if (dragging_ && inertia_) {
        Vec2 moved = (content_->anchoredPosition() - previousPosition_) / dt;
        // Blends recent speeds: a frame of 0.02 s counts for 0.2. Holding the pointer still before
        // release lets the speed fade.
        velocity_ = Vec2::Lerp(velocity_, moved, std::min(1.0f, dt * 10));
    }
    previousPosition_ = content_->anchoredPosition();
}

void ScrollRect::OnDisable() {
    // Without this, a drag whose end is not delivered would block later drags and the spring.
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::ReadFields(const Fields& fields) {
    fields.Ref("content", content_);
    fields.Ref("viewport", viewport_);
    fields.Get("horizontal", horizontal_);
    fields.Get("vertical", vertical_);
    fields.Get("movementType", movementType_);
    fields.Get("elasticity", elasticity_);
    fields.Get("inertia", inertia_);
    fields.Get("decelerationRate", decelerationRate_);
    fields.Get("scrollSensitivity", scrollSensitivity_);
}

}  // namespace eng
