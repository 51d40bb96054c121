#include "engine/render/SpriteDrawOrder.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {
namespace {

// Bringing the order up to date mostly waits for the renderers' and transforms' memory, scattered
// over the heap: asking for those a few entries ahead lets the waits overlap (a hole's null is
// harmless, a prefetch never faults). Halfway there the transform has come in, and its parent,
// the next wait of the walk to the root, is asked for too.
constexpr std::size_t kReadAhead = 8;
constexpr std::size_t kParentReadAhead = kReadAhead / 2;

// Every renderer was enabled at its own step of the sequence, so no two entries tie.
bool DrawsBefore(const SpriteDrawOrder::Entry& a, const SpriteDrawOrder::Entry& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;  // farther from the camera first
    return a.sequence < b.sequence;
}

bool SamePlace(const SpriteDrawOrder::Entry& a, const SpriteDrawOrder::Entry& b) {
    return a.layer == b.layer && a.order == b.order && a.z == b.z && a.sequence == b.sequence;
}

}  // namespace

SpriteDrawOrder& SpriteDrawOrder::Instance() {
    static SpriteDrawOrder order;
    return order;
}

SpriteDrawOrder::Entry SpriteDrawOrder::Current(const Entry& entry) {
    const SpriteRenderer& renderer = *entry.renderer;
    float z;
    const Affine2D& world = entry.transform->LocalToWorld(z);
    return {entry.renderer,
            entry.transform,
            renderer.sortingLayerIndex(),
            renderer.sortingOrder(),
            z,
            renderer.enableSequence(),
            world};
}

void SpriteDrawOrder::Add(SpriteRenderer& renderer) {
    if (renderer.drawSlot_ >= 0) return;
    renderer.drawSlot_ = static_cast<int>(entries_.size());
    entries_.push_back({&renderer, &renderer.transform()});
}

void SpriteDrawOrder::Remove(SpriteRenderer& renderer) {
    if (renderer.drawSlot_ < 0) return;
    entries_[static_cast<std::size_t>(renderer.drawSlot_)].renderer = nullptr;
    renderer.drawSlot_ = -1;
    // A world that is never drawn must not pile up holes; closing them once they are half of the
    // list keeps a removal at constant cost on average.
    if (++removed_ * 2 > entries_.size()) DropRemoved();
}

void SpriteDrawOrder::DropRemoved() {
    std::size_t kept = 0, keptSorted = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].renderer) continue;
        if (i < sorted_) ++keptSorted;
        entries_[kept++] = entries_[i];
    }
    entries_.resize(kept);
    sorted_ = keptSorted;
    removed_ = 0;
    Renumber();
}

void SpriteDrawOrder::Renumber() {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        entries_[i].renderer->drawSlot_ = static_cast<int>(i);
}

const std::vector<SpriteDrawOrder::Entry>& SpriteDrawOrder::Sorted() {
    const std::size_t before = entries_.size();
    // The entries whose place is unchanged stay in draw order among themselves, squeezed
    // together in place; the others (and those added since) are taken out.
    moved_.clear();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < before; ++i) {
        if (i + kReadAhead < before) {
            __builtin_prefetch(entries_[i + kReadAhead].transform);
            __builtin_prefetch(entries_[i + kReadAhead].renderer);
        }
        // A hole's transform may be gone with its object: only a live entry's is read.
        if (i + kParentReadAhead < before && entries_[i + kParentReadAhead].renderer)
            __builtin_prefetch(entries_[i + kParentReadAhead].transform->parent());
        if (!entries_[i].renderer) continue;
        const Entry now = Current(entries_[i]);
        if (i < sorted_ && SamePlace(now, entries_[i]))
            entries_[kept++] = now;
        else
            moved_.push_back(now);
    }
    entries_.resize(kept);
    if (!moved_.empty()) {
        std::sort(moved_.begin(), moved_.end(), DrawsBefore);
        merged_.clear();
        merged_.reserve(kept + moved_.size());
        std::merge(entries_.begin(), entries_.end(), moved_.begin(), moved_.end(),
                   std::back_inserter(merged_), DrawsBefore);
        entries_.swap(merged_);
    }
    sorted_ = entries_.size();
    removed_ = 0;
    if (kept != before) Renumber();
    return entries_;
}

}  // namespace eng
