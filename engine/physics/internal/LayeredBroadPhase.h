#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_polygon_shape.h>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Fetch.h"
#include "engine/physics/internal/ShapeOverlap.h"

namespace eng {

class Collider2D;
class LayerMatrix;
class Rigidbody2D;
class WorkerPool;

// What sorts a collider into its tree, and so decides which others it may meet.
struct ProxyKind {
    int layer = 0;
    bool trigger = false;
    bool onBody = false;  // carried by a dynamic or kinematic body
};

// How far a proxy's shape has gone and what else changed, by step: the check of the trigger pairs
// reads this alone for most pairs each step, so it sits in a small array of its own, apart from
// the proxies.
struct ProxyMotion {
    double travel = 0;              // the sum over its placements of the farthest any point of it went
    std::uint32_t regroupedAt = 0;  // the step its fattened box or its layer last changed
    std::uint32_t reshapedAt = 0;   // the step its shape last changed
};

// A proxy's boxes and what else a trigger pair's check or the search for new pairs reads of it, in
// a small array of their own: most pairs that are looked at are settled here (boxes parted, boxes
// apart, a box inside a circle, circles and rectangles along the axes measured from their boxes),
// so the checks of a step stay in a few hundred kilobytes instead of walking the proxies' shapes.
struct ProxyBounds {
    b2AABB aabb;    // the shape's own box, where it was last placed
    b2AABB fatBox;  // its leaf's fattened box, kept here so a pair's check reads no tree node
    ProxyKind kind;
    // What the box tells of the shape, written with the box at each placement: a circle, or
    // whether a polygon is a rectangle along the axes there.
    BoxedShape shape = BoxedShape::Polygon;
    bool moved = false;  // waiting for the search of new pairs
};

// A collider's shape as the broad phase holds it: the shape in its body's frame and where that
// frame is, as Box2D would hold a fixture. The circle comes before the polygon, so a circle's
// shape test reads the first cache line alone; a polygon's reads on into its outline. (The boxes
// sit in ProxyBounds, and the pairs whose verdict holds read only the proxies' motion, see
// ProxyMotion.)
struct alignas(64) ShapeProxy {
    Collider2D* collider = nullptr;     // null while the slot is free
    const Rigidbody2D* body = nullptr;  // colliders of one body never meet each other
    b2Transform transform;
    b2CircleShape circleShape;
    bool circle = false;
    float reach = 0;  // the farthest point of the shape from its body's origin
    int tree = -1;    // the tree of its kind
    int node = -1;    // its leaf in that tree
    b2PolygonShape polygon;

    b2Shape& shape() { return circle ? static_cast<b2Shape&>(circleShape) : polygon; }
    const b2Shape& shape() const { return circle ? static_cast<const b2Shape&>(circleShape) : polygon; }
};

// Every placed collider in one dynamic tree per layer and kind (trigger or solid, on a body or
// static). A collider that moved out of its fattened box looks for new partners only in the trees
// it can meet: the layers the matrix lets its layer meet, triggers for a solid, colliders on
// bodies for a static one. So a crowd of colliders that cannot touch each other costs nothing
// here, however tightly it packs, and the work follows the pairs that may make contacts.
class LayeredBroadPhase {
  public:
    LayeredBroadPhase();
    ~LayeredBroadPhase();
    LayeredBroadPhase(const LayeredBroadPhase&) = delete;
    LayeredBroadPhase& operator=(const LayeredBroadPhase&) = delete;

    // Takes a copy of the shape (a b2PolygonShape for a box, a b2CircleShape for a circle).
    int Create(Collider2D& collider, const Rigidbody2D* body, ProxyKind kind, const b2Shape& shape,
               const b2Transform& transform);
    void Destroy(int id);
    ShapeProxy& operator[](int id) { return proxies_[static_cast<std::size_t>(id)]; }
    const ShapeProxy& operator[](int id) const { return proxies_[static_cast<std::size_t>(id)]; }
    // Ids run below it.
    std::size_t size() const { return proxies_.size(); }
    // Places the shape by its body's new frame (and after its shape changed: Reshaped first).
    void Moved(int id, const b2Transform& transform);
    // Starts bringing in what Moved reads and writes of the proxy, for a walk that moves thousands.
    void Fetch(int id) const {
        const auto at = static_cast<std::size_t>(id);
        FetchWhole(proxies_[at]);
        __builtin_prefetch(&bounds_[at], 1);
        __builtin_prefetch(&motion_[at], 1);
    }
    // After the shape was written anew.
    void Reshaped(int id);
    // Into the tree of another layer; its pairs are the caller's to check.
    void SetLayer(int id, int layer);
    // Every proxy looks for new pairs again, as after a change of the matrix.
    void TouchAll();

    const ProxyBounds& BoundsOf(int id) const { return bounds_[static_cast<std::size_t>(id)]; }
    const ProxyMotion& MotionOf(int id) const { return motion_[static_cast<std::size_t>(id)]; }
    // The step that changes are marked with, until the trigger pairs have looked at them.
    std::uint32_t step() const { return step_; }
    void EndStep() { ++step_; }

    // Whether two kinds make trigger contacts under the matrix: the layers meet, one is a
    // trigger and one is on a body.
    static bool Meets(const ProxyKind& a, const ProxyKind& b, const LayerMatrix& layers);
    static bool FatOverlap(const ProxyBounds& a, const ProxyBounds& b) {
        return b2TestOverlap(a.fatBox, b.fatBox);
    }

    // Calls found(a, b) once for each pair of kinds that meet whose fattened boxes overlap and
    // of which one moved since the last call; pairs that already exist come again. With a pool,
    // the trees are searched on its threads, and the pairs then come on the calling thread in
    // the same order as without.
    template <class F>
    void ForEachNewPair(const LayerMatrix& layers, F&& found, WorkerPool* pool = nullptr);
    // The proxies waiting for the search of new pairs (those gone since included).
    std::size_t movedCount() const { return moved_.size(); }
    // Calls found(proxy) for every proxy on a layer of the mask (-1: every layer, also those
    // outside 0..31) whose fattened box overlaps `box`.
    template <class F>
    void Query(const b2AABB& box, int layerMask, F&& found) const;

  private:
    // Layers 0..31 and one slot for the layers outside, which meet everything.
    static constexpr int kSlots = 33;
    static constexpr int kKinds = 4;
    static int Slot(int layer);
    static int TreeOf(const ProxyKind& kind);
    // The slots a layer meets.
    static std::uint64_t SlotsMeeting(int layer, const LayerMatrix& layers);
    ProxyBounds& Bounds(int id) { return bounds_[static_cast<std::size_t>(id)]; }
    void Insert(int id);
    void Remove(ShapeProxy& proxy);
    void Regrouped(int id) { motion_[static_cast<std::size_t>(id)].regroupedAt = step_; }
    // Queues the proxy for the search of its new pairs, once.
    void MarkMoved(int id);

    template <class F>
    struct TreeQuery {
        const b2DynamicTree* tree;
        F* found;
        bool QueryCallback(int node) {
            (*found)(static_cast<int>(reinterpret_cast<std::intptr_t>(tree->GetUserData(node))));
            return true;
        }
    };
    template <class F>
    void QueryTree(int tree, const b2AABB& box, F& found) const;
    // Calls found(id, other) for each new pair the moved proxy reports. Reads only the trees and
    // the bounds, so the searches of several proxies may run at once.
    template <class F>
    void SearchFrom(int id, const LayerMatrix& layers, F& found) const;
    // The searches of the whole move buffer on the pool's threads, into found_ by chunk.
    void SearchSpread(const LayerMatrix& layers, WorkerPool& pool);

    std::array<std::unique_ptr<b2DynamicTree>, kSlots * kKinds> trees_;
    std::array<int, kSlots * kKinds> counts_{};
    std::array<std::uint64_t, kKinds> occupied_{};  // per kind, the slots whose tree is not empty
    std::vector<ShapeProxy> proxies_;
    std::vector<ProxyBounds> bounds_;  // by proxy
    std::vector<ProxyMotion> motion_;  // by proxy
    std::uint32_t step_ = 1;           // the proxies' marks start behind it
    std::vector<int> free_;
    std::vector<int> moved_;
    // The new pairs of the move buffer's chunks, in its order: kept, so a step allocates nothing.
    std::vector<std::vector<std::array<int, 2>>> found_;
    std::size_t foundChunks_ = 0;  // the chunks the last spread search filled
};

template <class F>
void LayeredBroadPhase::QueryTree(int tree, const b2AABB& box, F& found) const {
    TreeQuery<F> query{trees_[static_cast<std::size_t>(tree)].get(), &found};
    query.tree->Query(&query, box);
}

template <class F>
void LayeredBroadPhase::Query(const b2AABB& box, int layerMask, F&& found) const {
    std::uint64_t slots =
        layerMask == -1 ? (std::uint64_t{1} << kSlots) - 1 : static_cast<std::uint32_t>(layerMask);
    for (int kind = 0; kind < kKinds; ++kind) {
        for (std::uint64_t left = slots & occupied_[static_cast<std::size_t>(kind)]; left; left &= left - 1) {
            QueryTree(std::countr_zero(left) * kKinds + kind, box, found);
        }
    }
}

template <class F>
void LayeredBroadPhase::SearchFrom(int id, const LayerMatrix& layers, F& found) const {
    const ProxyBounds& proxy = BoundsOf(id);
    if (!proxy.moved) return;  // gone since, or seen already
    const b2AABB& box = proxy.fatBox;
    std::uint64_t slots = SlotsMeeting(proxy.kind.layer, layers);
    auto report = [&](int other) {
        // Of two that both moved, the later one in the buffer reports the pair.
        if (other == id || (BoundsOf(other).moved && other > id)) return;
        found(id, other);
    };
    for (int kind = 0; kind < kKinds; ++kind) {
        bool trigger = (kind & 2) != 0, onBody = (kind & 1) != 0;
        if (!(proxy.kind.trigger || trigger) || !(proxy.kind.onBody || onBody)) continue;
        for (std::uint64_t left = slots & occupied_[static_cast<std::size_t>(kind)]; left; left &= left - 1) {
            QueryTree(std::countr_zero(left) * kKinds + kind, box, report);
        }
    }
}

template <class F>
void LayeredBroadPhase::ForEachNewPair(const LayerMatrix& layers, F&& found, WorkerPool* pool) {
    if (pool) {
        SearchSpread(layers, *pool);
        for (std::size_t chunk = 0; chunk < foundChunks_; ++chunk) {
            for (const std::array<int, 2>& pair : found_[chunk])
                found(pair[0], pair[1]);
        }
    } else {
        for (int id : moved_)
            SearchFrom(id, layers, found);
    }
    // Only now: a proxy's flag tells the searches of the others that it reports their pairs.
    for (int id : moved_)
        Bounds(id).moved = false;
    moved_.clear();
}

}  // namespace eng
