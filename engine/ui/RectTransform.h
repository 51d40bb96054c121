#pragma once

#include <array>

#include "engine/core/Transform.h"

namespace eng {

class Canvas;

// The transform of a UI object: a rectangle laid out against its parent's rectangle by anchors (as
// fractions of the parent), a pivot (as a fraction of itself), the pivot's offset from the anchor
// reference point (anchoredPosition) and the size beyond the anchors' span (sizeDelta). Rotation
// and scale are the plain Transform's. The anchored position is what is kept when the parent's
// rectangle changes; the local position follows it.
class RectTransform final : public Transform {
  public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    explicit RectTransform(GameObject& owner);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    // Sets the rectangle's width or height, whatever the anchors' span.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Fills the parent: anchors (0,0)-(1,1), size delta 0, anchored position 0.
    void Stretch();

    // The rectangle in this transform's own space (the pivot is the origin).
    Rect rect() const;
    Vec2 size() const { return size_; }
    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vec2, 4> GetWorldCorners() const;
    bool ContainsWorldPoint(Vec2 world) const;

    // The canvas this rectangle is drawn on (the nearest one above it), or null.
    Canvas* canvas() const;

    void ReadFields(const Fields& fields) override;

  protected:
    void OnTransformChanged() override;

  private:
    const RectTransform* parentRect() const;
    Vec2 AnchorReference() const;
    // Places the pivot from the anchored position and resizes; children follow when the size changed.
    void ApplyLayout();
    void UpdateSize();
    // After the pivot moved: the children's anchors are fractions of a rectangle that has moved
    // in this space.
    void LayOutChildren();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};
    Vec2 size_{100, 100};
    // What this class last wrote into the local position, and the parent it was laid out in: a
    // different value means someone moved the transform directly.
    Vec2 syncedLocal_{};
    const Transform* layoutParent_ = nullptr;
    bool applying_ = false;
};

// The transform as a RectTransform, or null for a world object.
RectTransform* AsRect(Transform& transform);
const RectTransform* AsRect(const Transform& transform);

// Installs the RectTransform factory, so objects built with a "rect" get one.
void InstallRectTransformFactory();

}  // namespace eng
