#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/SiblingList.h"

namespace eng {

class GameObject;
class Fields;

// 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // Here, not out of line: the draw order multiplies once for each sprite under a moving parent.
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine2D Inverse() const;
};

// Position, rotation (degrees about z; x and y are kept for callers but do not rotate) and scale
// of a game object relative to its parent, and its place among its siblings.
class Transform {
  public:
    explicit Transform(GameObject& owner) : gameObject_(&owner) {}
    virtual ~Transform() = default;
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    // Plain transforms are made and freed by the thousand (every pooled monster, pickup and
    // projectile has a few) and walked up to the root for each sprite drawn: they live side by
    // side in chunks, each from the start of a cache line, so a chain's first touch in a frame
    // misses the caches less often. Other sizes (the UI's RectTransform) come from the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);

    GameObject& gameObject() const { return *gameObject_; }

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Vec3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 e);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    Vec3 position() const;
    void SetPosition(Vec3 p);
    Vec3 eulerAngles() const;
    void SetEulerAngles(Vec3 e);
    Vec3 lossyScale() const;
    Vec2 right() const;
    Vec2 up() const;
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }
    const Affine2D& LocalToWorld() const;
    // The same, and position().z with it, from one walk to the root (the draw order needs both
    // for every sprite each frame).
    const Affine2D& LocalToWorld(float& worldZ) const;
    // The same, and changeStamp() with it, from one walk to the root (physics reads both for every
    // body and collider each step).
    const Affine2D& LocalToWorld(std::uint64_t& changeStamp) const;
    // Starts bringing in what those read of this transform itself, for a walk over thousands that
    // knows a few turns ahead which one it reads next (the draw order asks for a sprite's parents
    // this way too, a level at a time: a moving object's chain is cold by the time it is drawn).
    void Fetch() const {
        __builtin_prefetch(this);
        __builtin_prefetch(&world_);
    }

    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    // Throws std::out_of_range past the last child.
    Transform* GetChild(int index) const;
    const SiblingList& children() const { return children_; }
    Transform* root();
    // Path of child names separated by "/", relative to this transform; null when not found.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Grows whenever this transform's world placement may have changed (physics syncs from it):
    // the newest stamp on the way to the root, as every change takes a stamp newer than all before.
    std::uint64_t changeStamp() const;
    // Grows whenever this transform or one of its parents is put under another parent or taken out
    // of the hierarchy: the newest such stamp on the way to the root. Physics looks for a
    // collider's body up its parents again only once this grew.
    std::uint64_t parentChangeStamp() const;

    // Template fields ("transform" or "rect" objects of a template).
    virtual void ReadFields(const Fields& fields);

  protected:
    void MarkDirty();
    // After this transform's own placement, parent or sibling place changed; a parent's move
    // reaches its children through their change stamps, not through this.
    virtual void OnTransformChanged() {}

  private:
    // Brings the cached world placement of this transform and its parents up to date; returns
    // its change stamp. Adds the z of this transform and then of each parent to `z`, the order
    // position() has always summed them in (the draw order compares the sums exactly).
    std::uint64_t RefreshWorld(float& z) const;

    friend class GameObject;
    friend class World;
    friend class SiblingList;
    // The list this transform is in: its parent's children, or the world's roots.
    SiblingList& Siblings() const;
    void Detach();
    void Attach(Transform* parent, std::size_t index);

    // What a refresh of the world placement reads, at the front and together: a plain transform
    // starts a cache line (see operator new), and everything a walk up through it reads lies in
    // that line (world_ in the next, read where the placement is made anew or handed out).
    Transform* parent_ = nullptr;
    // A change stamps only the transform changed, not its subtree: a moving object does not visit
    // its children, and each child sees the move when it is next read (see changeStamp).
    std::uint64_t stamp_ = 0;
    mutable std::uint64_t worldStamp_ = kNeverPlaced;  // the change stamp world_ was made at
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    mutable Affine2D world_{};

    GameObject* gameObject_;
    SiblingList children_;
    // Links among the siblings; list_ is the list they belong to, null while in none (a
    // transform whose object is being destroyed).
    Transform* previousSibling_ = nullptr;
    Transform* nextSibling_ = nullptr;
    const SiblingList* list_ = nullptr;
    std::uint64_t parentedAt_ = 0;  // the stamp of its last change of parent
    static constexpr std::uint64_t kNeverPlaced = ~std::uint64_t{0};
};

// Here rather than in SiblingList.h: a walk steps through the transforms' own links, and the
// draw and layout walks take every step.
inline SiblingList::Iterator& SiblingList::Iterator::operator++() {
    node_ = node_->nextSibling_;
    return *this;
}

inline SiblingList::Iterator& SiblingList::Iterator::operator--() {
    node_ = node_ ? node_->previousSibling_ : list_->last_;
    return *this;
}

}  // namespace eng
