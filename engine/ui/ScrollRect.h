#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/EventHandlers.h"

namespace eng {

class RectTransform;

// Scrolls a content rectangle inside a viewport by dragging and the wheel: the content keeps
// moving after a release (inertia) and springs back when pulled past its edges (elastic), or stops
// there (clamped). The content's anchored position is the scroll position. A drag moves the
// content from where the finger went down, so the drag threshold is not lost.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    enum class MovementType : int { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    // Raised with the normalized position whenever the content moved.
    Event<Vec2> onValueChanged;

    RectTransform* content() const { return content_; }
    void SetContent(RectTransform* content) { content_ = content; }
    // The viewport: the "viewport" field, else the scroll view's own rectangle.
    RectTransform* viewport() const;
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool value) { inertia_ = value; }
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    float elasticity() const { return elasticity_; }
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float pixelsPerStep) { scrollSensitivity_ = pixelsPerStep; }

    Vec2 velocity() const { return velocity_; }
    bool isDragging() const { return dragging_; }
    void StopMovement() { velocity_ = {}; }

    // 0 at the left or bottom edge of the content, 1 at the right or top.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    // Moves the content to an anchored position (what scroll-to tweens drive).
    void SetContentPosition(Vec2 anchoredPosition);
    Vec2 contentPosition() const;

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;

    void LateUpdate(float dt) override;
    void OnDisable() override;
    void ReadFields(const Fields& fields) override;

  private:
    struct Bounds {
        Vec2 min, max;
    };
    // The viewport and the content (at least as large as the viewport) in viewport space.
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    // How far the content must move to come back inside its limits after moving by delta.
    Vec2 CalculateOffset(Vec2 delta) const;
    bool LocalPointer(Vec2 screenPoint, Vec2& local) const;
    void NotifyIfMoved();

    RectTransform* content_ = nullptr;
    RectTransform* viewport_ = nullptr;
    bool horizontal_ = false;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 30;

    Vec2 velocity_{};
    bool dragging_ = false;
    int dragPointer_ = -1;
    Vec2 pointerStart_{};
    Vec2 contentStart_{};
    Vec2 previousPosition_{};
    Vec2 notifiedPosition_{};
};

// Moves current toward target like a critically damped spring; velocity carries between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

}  // namespace eng
