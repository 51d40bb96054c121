/*
 * Keeps the colliders' shapes, boxes and motion marks in three arrays under one id, and their
 * fattened boxes in trees split by layer and kind. Create, and SetLayer when the tree changes, go
 * through Insert, which computes the boxes, picks the tree and queues the id; Moved queues it
 * again when its leaf is re-inserted. ForEachNewPair then searches from the queued ids, directly
 * or through SearchSpread on a pool, and clears their flags. Changes are stamped with the current
 * step.
 */
#include "engine/physics/internal/LayeredBroadPhase.h"

#include <algorithm>

#include "engine/physics/LayerMatrix.h"
#include "engine/physics/internal/WorkerPool.h"

namespace eng {

namespace {

float ReachOf(const b2Shape& shape) {
    if (shape.GetType() == b2Shape::e_circle) {
        return static_cast<const b2CircleShape&>(shape).m_p.Length() + shape.m_radius;
    }
    // Whatever is not a circle is read as a polygon, so no other shape type may get here.
    const auto& polygon = static_cast<const b2PolygonShape&>(shape);
    float farthest = 0;
    for (int i = 0; i < polygon.m_count; ++i)
        farthest = std::max(farthest, polygon.m_vertices[i].Length());
    return farthest + shape.m_radius;
}

// The farthest any point within `reach` of the body's origin goes from one frame to the other:
// the shift of the origin, and the turn, which moves a point by the difference of the two
// rotations (unit complex numbers) times its distance from the origin.
float Displacement(const b2Transform& from, const b2Transform& to, float reach) {
    // A quarter turn from (1, 0) to (0, 1) gives a length of about 1.41, so a point 2 from the
    // origin goes 2.83 in a straight line.
    b2Vec2 turn(to.q.c - from.q.c, to.q.s - from.q.s);
    return (to.p - from.p).Length() + turn.Length() * reach;
}

// A search costs by how crowded the proxy's place is: many small chunks even out the threads.
constexpr std::size_t kSearchChunksPerThread = 8;

}  // namespace

LayeredBroadPhase::LayeredBroadPhase() = default;
LayeredBroadPhase::~LayeredBroadPhase() = default;

int LayeredBroadPhase::Slot(int layer) {
    return LayerMatrix::InRange(layer) ? layer : LayerMatrix::kLayerCount;
}

// Layer 3, trigger, on a body gives 3 * 4 + 2 + 1 = 15. Insert and Remove undo this: 15 / 4 is
// slot 3 and 15 % 4 is kind 3.
int LayeredBroadPhase::TreeOf(const ProxyKind& kind) {
    return Slot(kind.layer) * kKinds + (kind.trigger ? 2 : 0) + (kind.onBody ? 1 : 0);
}

std::uint64_t LayeredBroadPhase::SlotsMeeting(int layer, const LayerMatrix& layers) {
    constexpr std::uint64_t outside = std::uint64_t{1} << LayerMatrix::kLayerCount;
    // Bits 0 to 32 all set: a layer outside the matrix meets every slot, its own included.
    if (!LayerMatrix::InRange(layer)) return (outside << 1) - 1;
    return layers.Row(layer) | outside;
}

bool LayeredBroadPhase::Meets(const ProxyKind& a, const ProxyKind& b, const LayerMatrix& layers) {
    return (a.trigger || b.trigger) && (a.onBody || b.onBody) && layers.Collides(a.layer, b.layer);
}

int LayeredBroadPhase::Create(Collider2D& collider, const Rigidbody2D* body, ProxyKind kind,
                              const b2Shape& shape, const b2Transform& transform) {
    int id = static_cast<int>(proxies_.size());
    // The three arrays grow together, so one id indexes them all. Growing may move them:
    // references to a proxy or its bounds don't outlast a Create.
    if (free_.empty()) {
        proxies_.emplace_back();
        bounds_.emplace_back();
        motion_.emplace_back();
    } else {
        id = free_.back();
        free_.pop_back();
    }
    ShapeProxy& proxy = (*this)[id];
    proxy.collider = &collider;
    proxy.body = body;
    proxy.circle = shape.GetType() == b2Shape::e_circle;
    if (proxy.circle) {
        proxy.circleShape = static_cast<const b2CircleShape&>(shape);
    } else {
        proxy.polygon = static_cast<const b2PolygonShape&>(shape);
    }
    proxy.reach = ReachOf(shape);
    proxy.transform = transform;
    ProxyBounds& bounds = Bounds(id);
    // Must be set before Insert, which picks the tree by it.
    bounds.kind = kind;
    Insert(id);
    return id;
}

void LayeredBroadPhase::Destroy(int id) {
    ShapeProxy& proxy = (*this)[id];
    Remove(proxy);
    proxy.collider = nullptr;
    proxy.body = nullptr;
    Bounds(id).moved = false;  // its entry in the move buffer is skipped
    free_.push_back(id);
}

void LayeredBroadPhase::Insert(int id) {
    ShapeProxy& proxy = (*this)[id];
    ProxyBounds& bounds = Bounds(id);
    proxy.tree = TreeOf(bounds.kind);
    auto& tree = trees_[static_cast<std::size_t>(proxy.tree)];
    if (!tree) tree = std::make_unique<b2DynamicTree>();
    proxy.shape().ComputeAABB(&bounds.aabb, proxy.transform, 0);
    bounds.shape = BoxedShapeOf(proxy.shape(), proxy.transform, bounds.aabb);
    // The leaf carries the id itself in its user pointer, which TreeQuery casts back.
    proxy.node = tree->CreateProxy(bounds.aabb, reinterpret_cast<void*>(static_cast<std::intptr_t>(id)));
    bounds.fatBox = tree->GetFatAABB(proxy.node);
    Regrouped(id);
    // The first proxy in a tree sets its slot's bit, and Remove clears it with the last one, so
    // searches pass over empty trees. The tree object itself stays for reuse.
    if (counts_[static_cast<std::size_t>(proxy.tree)]++ == 0) {
        occupied_[static_cast<std::size_t>(proxy.tree % kKinds)] |= std::uint64_t{1} << (proxy.tree / kKinds);
    }
    MarkMoved(id);
}

void LayeredBroadPhase::MarkMoved(int id) {
    ProxyBounds& bounds = Bounds(id);
    // However often a proxy moves before the next search, it is queued once.
    if (bounds.moved) return;
    bounds.moved = true;
    moved_.push_back(id);
}

void LayeredBroadPhase::Remove(ShapeProxy& proxy) {
    trees_[static_cast<std::size_t>(proxy.tree)]->DestroyProxy(proxy.node);
    if (--counts_[static_cast<std::size_t>(proxy.tree)] == 0) {
        occupied_[static_cast<std::size_t>(proxy.tree % kKinds)] &=
            ~(std::uint64_t{1} << (proxy.tree / kKinds));
    }
    proxy.tree = proxy.node = -1;
}

void LayeredBroadPhase::Moved(int id, const b2Transform& transform) {
    ShapeProxy& proxy = (*this)[id];
    ProxyBounds& bounds = Bounds(id);
    // Measured before the old transform is overwritten. Steps add up even when the shape goes back
    // and forth, so travel bounds the distance between two placements from above.
    motion_[static_cast<std::size_t>(id)].travel += Displacement(proxy.transform, transform, proxy.reach);
    proxy.transform = transform;
    b2AABB before = bounds.aabb;
    proxy.shape().ComputeAABB(&bounds.aabb, proxy.transform, 0);
    bounds.shape = BoxedShapeOf(proxy.shape(), proxy.transform, bounds.aabb);
    // The tree fattens the box further in the direction it went, so a steady walk re-inserts
    // it less often.
    b2Vec2 displacement = bounds.aabb.GetCenter() - before.GetCenter();
    b2DynamicTree& tree = *trees_[static_cast<std::size_t>(proxy.tree)];
    // New pairs are found by fattened boxes, so while this one stays as it was there is nothing to
    // search for and the copy in bounds still holds.
    if (!tree.MoveProxy(proxy.node, bounds.aabb, displacement)) return;  // the fattened box holds it still
    bounds.fatBox = tree.GetFatAABB(proxy.node);
    Regrouped(id);
    MarkMoved(id);
}

// Leaves the boxes as they were until Moved computes them; the reach has to be new by then, as
// Moved measures the turn with it.
void LayeredBroadPhase::Reshaped(int id) {
    ShapeProxy& proxy = (*this)[id];
    proxy.reach = ReachOf(proxy.shape());
    motion_[static_cast<std::size_t>(id)].reshapedAt = step_;
}

void LayeredBroadPhase::SetLayer(int id, int layer) {
    ShapeProxy& proxy = (*this)[id];
    ProxyKind& kind = Bounds(id).kind;
    if (TreeOf({layer, kind.trigger, kind.onBody}) == proxy.tree) {
        kind.layer = layer;  // both outside 0..31: the same tree
        Regrouped(id);
        return;
    }
    // Remove finds the old tree through proxy.tree and Insert the new one through kind.layer, so
    // the layer changes between them.
    Remove(proxy);
    kind.layer = layer;
    Insert(id);
}

void LayeredBroadPhase::TouchAll() {
    for (std::size_t id = 0; id < proxies_.size(); ++id) {
        if (!proxies_[id].collider) continue;
        // The matrix decides whether the pairs may stay.
        Regrouped(static_cast<int>(id));
        MarkMoved(static_cast<int>(id));
    }
}

void LayeredBroadPhase::SearchSpread(const LayerMatrix& layers, WorkerPool& pool) {
    std::size_t wanted = kSearchChunksPerThread * static_cast<std::size_t>(pool.workers() + 1);
    // Resized before the threads start, since growing would move the lists they write to. With
    // three workers, 8 * 4 = 32 chunks are asked for.
    if (found_.size() < wanted) found_.resize(wanted);
    foundChunks_ =
        pool.Run(moved_.size(), wanted, [&](std::size_t chunk, std::size_t begin, std::size_t end) {
            std::vector<std::array<int, 2>>& pairs = found_[chunk];
            // Each chunk fills a list of its own, so the threads need no lock. Lists past
            // foundChunks_ may still hold pairs of an earlier search.
            pairs.clear();
            auto keep = [&](int a, int b) { pairs.push_back({a, b}); };
            for (std::size_t i = begin; i < end; ++i)
                SearchFrom(moved_[i], layers, keep);
        });
}

}  // namespace eng
