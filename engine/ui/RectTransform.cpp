/*
 * Turns anchors, pivot, anchored position and size delta into a local position and a size. Setters
 * that can move the rectangle run ApplyLayout, which writes the local position and then calls
 * UpdateSize; a changed size lays out the rectangle children in turn, so a change travels down the
 * tree. Position changes made from outside come in through OnTransformChanged, which turns them
 * back into an anchored position. syncedLocal_ and layoutParent_ are what tell the two directions
 * apart.
 */
#include "engine/ui/RectTransform.h"

#include <memory>
#include <typeinfo>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

namespace {
Vec2 LerpEach(Vec2 a, Vec2 b, Vec2 t) {
    return {Lerp(a.x, b.x, t.x), Lerp(a.y, b.y, t.y)};
}
}  // namespace

RectTransform::RectTransform(GameObject& owner) : Transform(owner) {}

const RectTransform* RectTransform::parentRect() const {
    return parent() ? AsRect(*parent()) : nullptr;
}

Rect RectTransform::rect() const {
    return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

// The anchor point is picked between the two anchors by this rectangle's own pivot. With a parent
// spanning x -100 to 100, anchors 0 to 1 and pivot 0.25, it is -100 + 200 * 0.25 = -50. Without a
// rectangle parent it is the origin.
Vec2 RectTransform::AnchorReference() const {
    const RectTransform* p = parentRect();
    if (!p) return {};
    Rect pr = p->rect();
    Vec2 fraction = LerpEach(anchorMin_, anchorMax_, pivot_);
    return {pr.x + pr.width * fraction.x, pr.y + pr.height * fraction.y};
}

void RectTransform::ApplyLayout() {
    Vec2 local = AnchorReference() + anchoredPosition_;
    syncedLocal_ = local;
    layoutParent_ = parent();
    Vec3 current = localPosition();
    if (current.xy() != local) {
        // Makes OnTransformChanged ignore this write; it would otherwise treat the layout's own
        // result as a move from outside.
        applying_ = true;
        SetLocalPosition({local.x, local.y, current.z});
        applying_ = false;
    }
    UpdateSize();
}

// A parent 200 wide with anchors 0.25 to 0.75 and a size delta of 10 gives 200 * 0.5 + 10 = 110.
// Without a rectangle parent the size is just the size delta.
void RectTransform::UpdateSize() {
    const RectTransform* p = parentRect();
    Vec2 parentSize = p ? p->size_ : Vec2{};
    Vec2 size{parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
              parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    // An unchanged size ends the walk down the tree here.
    if (size == size_) return;
    size_ = size;
    for (Transform* child : children()) {
        if (RectTransform* r = AsRect(*child)) r->ApplyLayout();
    }
}

void RectTransform::OnTransformChanged() {
    if (applying_) return;
    Vec2 local = localPosition().xy();
    // This test must come before the next one: a new parent with an untouched local position means
    // the anchored position is still the one to keep.
    if (parent() != layoutParent_ && local == syncedLocal_) {
        // Moved under another parent with its local placement kept: lay out against the new one.
        ApplyLayout();
        return;
    }
    if (local != syncedLocal_) {
        // Someone set the position directly (or the world position was kept across a reparent).
        anchoredPosition_ = local - AnchorReference();
        syncedLocal_ = local;
    }
    // Reached when the position was rewritten along with the parent. The anchored position is
    // already right, but the size still depends on the new parent.
    if (parent() != layoutParent_) {
        layoutParent_ = parent();
        UpdateSize();
    }
}

void RectTransform::SetAnchorMin(Vec2 v) {
    anchorMin_ = v;
    ApplyLayout();
}

void RectTransform::SetAnchorMax(Vec2 v) {
    anchorMax_ = v;
    ApplyLayout();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    ApplyLayout();
}

void RectTransform::SetPivot(Vec2 v) {
    if (v == pivot_) return;
    pivot_ = v;
    ApplyLayout();
    // The size does not depend on the pivot, so UpdateSize stops early and would leave the
    // children where they were.
    LayOutChildren();
}

void RectTransform::LayOutChildren() {
    for (Transform* child : children()) {
        if (RectTransform* r = AsRect(*child)) r->ApplyLayout();
    }
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    anchoredPosition_ = v;
    ApplyLayout();
}

void RectTransform::SetSizeDelta(Vec2 v) {
    sizeDelta_ = v;
    UpdateSize();
}

// Solves the size formula for the delta: under a parent 200 wide with anchors 0 to 0.5, a width of
// 150 needs a delta of 50. The other axis keeps its delta.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const RectTransform* p = parentRect();
    Vec2 parentSize = p ? p->size_ : Vec2{};
    Vec2 delta = sizeDelta_;
    if (axis == Axis::Horizontal) {
        delta.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    } else {
        delta.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    }
    SetSizeDelta(delta);
}

void RectTransform::Stretch() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    anchoredPosition_ = {0, 0};
    ApplyLayout();
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    const Affine2D& m = LocalToWorld();
    return {m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMin(), r.yMax()}), m.Apply({r.xMax(), r.yMax()}),
            m.Apply({r.xMax(), r.yMin()})};
}

// The point is taken into local space, so the test also holds for a rotated rectangle.
bool RectTransform::ContainsWorldPoint(Vec2 world) const {
    return rect().Contains(LocalToWorld().Inverse().Apply(world));
}

Canvas* RectTransform::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

void RectTransform::ReadFields(const Fields& fields) {
    const Vec2 pivotBefore = pivot_;
    bool stretch = false;
    // Read first, so that explicit anchors and size delta below override it. Unlike Stretch, it
    // leaves the anchored position alone.
    if (fields.Get("stretch", stretch) && stretch) {
        anchorMin_ = {0, 0};
        anchorMax_ = {1, 1};
        sizeDelta_ = {0, 0};
    }
    Vec2 anchor;
    if (fields.Get("anchor", anchor)) anchorMin_ = anchorMax_ = anchor;
    fields.Get("anchorMin", anchorMin_);
    fields.Get("anchorMax", anchorMax_);
    fields.Get("pivot", pivot_);
    fields.Get("sizeDelta", sizeDelta_);
    // Rotation, scale and (when given) a plain local position.
    Transform::ReadFields(fields);
    // Read after the base fields, so an explicit anchored position wins over one derived from a
    // plain local position.
    fields.Get("anchoredPosition", anchoredPosition_);
    ApplyLayout();
    // A nested template's root is laid over after its children were built.
    if (pivot_ != pivotBefore) LayOutChildren();
}

// RectTransform is final, so the exact class answers it: no search of the class chain, which the
// draw and layout walks would pay for every transform they pass.
RectTransform* AsRect(Transform& transform) {
    return typeid(transform) == typeid(RectTransform) ? static_cast<RectTransform*>(&transform) : nullptr;
}

const RectTransform* AsRect(const Transform& transform) {
    return AsRect(const_cast<Transform&>(transform));
}

void InstallRectTransformFactory() {
    SetRectTransformFactory([](GameObject& owner) -> std::unique_ptr<Transform> {
        return std::make_unique<RectTransform>(owner);
    });
}

}  // namespace eng
