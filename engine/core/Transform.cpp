/*
 * Works out where a transform stands in the world from its local position, angles and scale, on
 * demand and with a cache. Setters store local values and take a fresh number from one growing
 * sequence; a later read climbs to the root, takes the largest number on the way and rebuilds only
 * matrices built under another number. Reparenting moves the transform between sibling lists,
 * rewrites local values if the world placement is to stay, and tells the world last. Code that
 * writes the local fields directly must end in MarkDirty, or stale matrices stay in use.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/ComponentStore.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {

// A scale of 2 with translation (6, 4) has det 4 and inverts to a scale of 0.5 with translation
// (-3, -2). A determinant near zero gives a default Affine2D instead of dividing by almost
// nothing.
Affine2D Affine2D::Inverse() const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return {};
    float inv = 1.0f / det;
    Affine2D r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

namespace {
// Scale applies before the turn: at 90 degrees with scale (2, 1), the point (1, 0) lands at about
// (0, 2) from pos.
Affine2D LocalMatrix(Vec3 pos, float degrees, Vec3 scale) {
    // Most things never turn: skip the trigonometry for them.
    if (degrees == 0) return {scale.x, 0, 0, scale.y, pos.x, pos.y};
    float rad = degrees * kDeg2Rad;
    float cs = std::cos(rad), sn = std::sin(rad);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, pos.x, pos.y};
}

// Each plain transform starts a cache line, so the fields a walk to the root reads of it (at its
// front) come in with one line.
constexpr std::size_t kCacheLine = 64;

// Where the plain transforms live (see operator new). Never destroyed: a transform may outlive
// any static.
ComponentStore& PlainTransforms() {
    static ComponentStore* store =
        new ComponentStore(sizeof(Transform), ComponentStore::kDefaultBlocks, kCacheLine);
    return *store;
}

// One sequence for every transform (all of them live on the main thread), so a stamp taken now
// is newer than any other transform's.
std::uint64_t NextStamp() {
    static std::uint64_t last = 0;
    return ++last;
}
}  // namespace

// The store's blocks have one size, so a derived class of another size goes to the global heap.
// operator delete must make the same choice, or a block would go back to the wrong allocator.
void* Transform::operator new(std::size_t size) {
    return size == sizeof(Transform) ? PlainTransforms().Allocate() : ::operator new(size);
}

void Transform::operator delete(void* block, std::size_t size) {
    // The destructor is virtual, so size is that of the transform's own class.
    if (size == sizeof(Transform))
        PlainTransforms().Release(block);
    else
        ::operator delete(block);
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalEulerAngles(Vec3 e) {
    localEuler_ = e;
    MarkDirty();
}

void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkDirty();
}

void Transform::MarkDirty() {
    // The newest stamp of all outranks whatever the children carry, so their change stamps grow and
    // their cached placements go stale without a walk through them.
    stamp_ = NextStamp();
    OnTransformChanged();
}

std::uint64_t Transform::changeStamp() const {
    std::uint64_t stamp = stamp_;
    for (const Transform* p = parent_; p; p = p->parent_)
        stamp = std::max(stamp, p->stamp_);
    return stamp;
}

// Grows when this transform or an ancestor is detached or attached, not when one merely moves.
std::uint64_t Transform::parentChangeStamp() const {
    std::uint64_t stamp = parentedAt_;
    for (const Transform* p = parent_; p; p = p->parent_)
        stamp = std::max(stamp, p->parentedAt_);
    return stamp;
}

// The parent refreshes first, since world_ is built on the parent's world_. With an own stamp of 4
// and a parent stamped 9 the result is 9, so a matrix built at 4 is rebuilt and the next read
// keeps it. z is summed on every call, even when the matrix is kept, and the caller sets its
// starting value.
std::uint64_t Transform::RefreshWorld(float& z) const {
    z += localPosition_.z;
    const std::uint64_t parentStamp = parent_ ? parent_->RefreshWorld(z) : 0;
    const std::uint64_t stamp = std::max(stamp_, parentStamp);
    if (stamp != worldStamp_) {
        const Affine2D local = LocalMatrix(localPosition_, localEuler_.z, localScale_);
        world_ = parent_ ? parent_->world_ * local : local;
        worldStamp_ = stamp;
    }
    return stamp;
}

const Affine2D& Transform::LocalToWorld() const {
    float unused = 0;
    RefreshWorld(unused);
    return world_;
}

const Affine2D& Transform::LocalToWorld(float& worldZ) const {
    // -0 adds nothing to any float, -0 included, so the sum is exactly this z plus its parents'.
    worldZ = -0.0f;
    RefreshWorld(worldZ);
    return world_;
}

const Affine2D& Transform::LocalToWorld(std::uint64_t& changeStamp) const {
    float unused = 0;
    changeStamp = RefreshWorld(unused);
    return world_;
}

Vec3 Transform::position() const {
    float z;
    const Affine2D& m = LocalToWorld(z);
    return {m.tx, m.ty, z};
}

void Transform::SetPosition(Vec3 p) {
    if (!parent_) {
        SetLocalPosition(p);
        return;
    }
    // Under an unturned parent at (10, 0, 1) with scale 2, world (14, 0, 5) becomes local (2, 0,
    // 4): z is offset but not scaled.
    float parentZ;
    const Vec2 local = parent_->LocalToWorld(parentZ).Inverse().Apply(p.xy());
    SetLocalPosition({local.x, local.y, p.z - parentZ});
}

Vec3 Transform::eulerAngles() const {
    Vec3 e = localEuler_;
    for (Transform* p = parent_; p; p = p->parent_)
        e += p->localEuler_;
    // fmod keeps the sign, so -30 needs the extra turn to read 330. x and y stay unwrapped sums.
    e.z = std::fmod(e.z, 360.0f);
    if (e.z < 0) e.z += 360.0f;
    return e;
}

void Transform::SetEulerAngles(Vec3 e) {
    Vec3 parentEuler = parent_ ? parent_->eulerAngles() : Vec3{};
    SetLocalEulerAngles(e - parentEuler);
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_) {
        s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
    }
    return s;
}

Vec2 Transform::right() const {
    return LocalToWorld().ApplyVector({1, 0}).Normalized();
}
Vec2 Transform::up() const {
    return LocalToWorld().ApplyVector({0, 1}).Normalized();
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

// Takes the first child of each name and does not go back to try a later one of the same name. An
// empty path gives this transform itself, and "a/" finds the same as "a".
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->gameObject().name() == name) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// A transform counts as its own child here, which also makes SetParent refuse the transform itself
// as parent.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == other) return true;
    }
    return false;
}

SiblingList& Transform::Siblings() const {
    return parent_ ? parent_->children_ : gameObject_->world().roots();
}

Transform* Transform::GetChild(int index) const {
    Transform* child = index < 0 ? nullptr : children_.At(static_cast<std::size_t>(index));
    if (!child) throw std::out_of_range("Transform::GetChild: no child " + std::to_string(index));
    return child;
}

int Transform::GetSiblingIndex() const {
    return Siblings().IndexOf(*this);
}

void Transform::SetSiblingIndex(int index) {
    SiblingList& list = Siblings();
    if (!list.Contains(*this)) return;
    list.Remove(*this);
    // The size is read after the removal: of four siblings three remain, so the index is capped at
    // 3, which appends.
    list.Insert(*this, static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size()))));
    OnTransformChanged();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()) - 1);
}

void Transform::Detach() {
    // Must precede clearing parent_, by which Siblings() picks the list; Attach sets parent_ first
    // for the same reason.
    Siblings().Remove(*this);
    parent_ = nullptr;
    parentedAt_ = NextStamp();
}

void Transform::Attach(Transform* parent, std::size_t index) {
    parent_ = parent;
    parentedAt_ = NextStamp();
    Siblings().Insert(*this, index);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    // Read before Detach, while the old parent chain is still in place.
    Vec3 worldPos = position();
    Vec3 worldEuler = eulerAngles();
    Vec3 worldScale = lossyScale();
    bool wasActive = gameObject_->activeInHierarchy();
    Detach();
    Attach(parent, parent ? parent->children_.size() : gameObject_->world().roots().size());
    if (worldPositionStays) {
        Vec3 parentScale = parent ? parent->lossyScale() : Vec3::One();
        // A world scale of 2 under a parent scale of 4 becomes 0.5; a parent scale near zero
        // leaves the world value as it is.
        auto safeDiv = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
        localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
        localEuler_ = worldEuler - (parent ? parent->eulerAngles() : Vec3{});
        SetPosition(worldPos);  // marks the new scale and angles too
    } else {
        // The local values are unchanged, but the cached matrix was built on the old parent and
        // needs a new stamp to be rebuilt.
        MarkDirty();
    }
    gameObject_->world().OnHierarchyChanged(*gameObject_, wasActive);
}

void Transform::ReadFields(const Fields& fields) {
    fields.Get("position", localPosition_);
    float degrees = 0;
    // A plain number is a turn about z alone, so 90 gives (0, 0, 90).
    if (fields.Has("rotation") && fields.json()["rotation"].is_number()) {
        if (fields.Get("rotation", degrees)) localEuler_ = {0, 0, degrees};
    } else {
        fields.Get("rotation", localEuler_);
    }
    float uniform = 1;
    if (fields.Has("scale") && fields.json()["scale"].is_number()) {
        if (fields.Get("scale", uniform)) localScale_ = {uniform, uniform, uniform};
    } else {
        fields.Get("scale", localScale_);
    }
    MarkDirty();
}

}  // namespace eng
