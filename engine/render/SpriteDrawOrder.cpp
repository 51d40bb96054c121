#include "engine/render/SpriteDrawOrder.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {
namespace {

// Bringing the order up to date mostly waits for the transforms' memory, scattered over the heap:
// asking for it some entries ahead lets the waits overlap. A sprite's world placement is worked
// out from each transform on its way to the root, and a pooled monster's or projectile's sprite
// sits two below the object that moves, so each entry's chain is asked for a level at a time: the
// farther ahead the entry, the lower the level, so that the links walked to reach a level came in
// at the steps before.
constexpr std::size_t kFetchedLevels = 3;
constexpr std::size_t kLevelSpacing = 4;

// Asks for the transform `up` levels above the entry's own (nothing past the root).
void FetchAncestor(const SpriteDrawOrder::Entry& entry, std::size_t up) {
    // A hole's transform may be gone with its object: only a live entry's is read.
    if (!entry.renderer) return;
    const Transform* transform = entry.transform;
    for (std::size_t level = 0; level < up && transform; ++level)
        transform = transform->parent();
    if (transform) transform->Fetch();
}

// Every renderer was enabled at its own step of the sequence, so no two entries tie.
bool DrawsBefore(const SpriteDrawOrder::Entry& a, const SpriteDrawOrder::Entry& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;  // farther from the camera first
    return a.sequence < b.sequence;
}

}  // namespace

SpriteDrawOrder& SpriteDrawOrder::Instance() {
    static SpriteDrawOrder order;
    return order;
}

void SpriteDrawOrder::Add(SpriteRenderer& renderer) {
    if (renderer.drawSlot_ >= 0) {
        // Enabled again without leaving: its sequence moved on.
        Reorder(renderer);
        return;
    }
    std::uint32_t slot;
    if (freeSlots_.empty()) {
        slot = static_cast<std::uint32_t>(positions_.size());
        positions_.push_back(0);
    } else {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    positions_[slot] = static_cast<std::uint32_t>(entries_.size());
    renderer.drawSlot_ = static_cast<int>(slot);
    Entry& entry = entries_.emplace_back();
    entry.renderer = &renderer;
    entry.transform = &renderer.transform();
    entry.slot = slot;
    Restyle(renderer);
}

void SpriteDrawOrder::Remove(SpriteRenderer& renderer) {
    if (renderer.drawSlot_ < 0) return;
    // The hole keeps the slot's number, but holes are never renumbered: a renderer added later may
    // take the slot at once.
    const auto slot = static_cast<std::uint32_t>(renderer.drawSlot_);
    entries_[positions_[slot]].renderer = nullptr;
    freeSlots_.push_back(slot);
    renderer.drawSlot_ = -1;
    // A world that is never drawn must not pile up holes; closing them once they are half of the
    // list keeps a removal at constant cost on average.
    if (++removed_ * 2 > entries_.size()) DropRemoved();
}

SpriteDrawOrder::Entry& SpriteDrawOrder::EntryOf(const SpriteRenderer& renderer) {
    return entries_[positions_[static_cast<std::size_t>(renderer.drawSlot_)]];
}

void SpriteDrawOrder::Restyle(const SpriteRenderer& renderer) {
    Entry& entry = EntryOf(renderer);
    entry.sprite = renderer.sprite().get();
    entry.color = renderer.color();
    entry.flipX = renderer.flipX();
    entry.flipY = renderer.flipY();
}

void SpriteDrawOrder::Reorder(const SpriteRenderer& renderer) {
    EntryOf(renderer).placeChanged = true;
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

void SpriteDrawOrder::Renumber(std::size_t first) {
    for (std::size_t i = first; i < entries_.size(); ++i)
        positions_[entries_[i].slot] = static_cast<std::uint32_t>(i);
}

bool SpriteDrawOrder::Refresh(Entry& entry, bool layersChanged) {
    bool keepsPlace = true;
    if (entry.placeChanged || layersChanged) {
        const SpriteRenderer& renderer = *entry.renderer;
        const int layer = renderer.sortingLayerIndex();
        const int order = renderer.sortingOrder();
        const std::uint64_t sequence = renderer.enableSequence();
        keepsPlace = layer == entry.layer && order == entry.order && sequence == entry.sequence;
        entry.layer = layer;
        entry.order = order;
        entry.sequence = sequence;
        entry.placeChanged = false;
    }
    const float z = entry.z;
    entry.world = entry.transform->LocalToWorld(entry.z);
    return keepsPlace && entry.z == z;
}

const std::vector<SpriteDrawOrder::Entry>& SpriteDrawOrder::Sorted() {
    // A new layer list may give any renderer another layer index.
    const bool layersChanged = SortingLayers::generation() != layersGeneration_;
    layersGeneration_ = SortingLayers::generation();
    const std::size_t before = entries_.size();
    // The entries whose place is unchanged stay in draw order among themselves, squeezed
    // together in place; the others (and those added since) are taken out.
    moved_.clear();
    std::size_t kept = 0;
    // Up to the first entry taken out (or a hole), every entry stays where it was.
    std::size_t firstShifted = before;
    for (std::size_t i = 0; i < before; ++i) {
        for (std::size_t up = 0; up < kFetchedLevels; ++up) {
            const std::size_t ahead = i + (kFetchedLevels - up) * kLevelSpacing;
            if (ahead < before) FetchAncestor(entries_[ahead], up);
        }
        Entry& entry = entries_[i];
        if (entry.renderer) {
            // Refreshed whether sorted or not: an entry added since needs its place too.
            if (Refresh(entry, layersChanged) && i < sorted_) {
                if (kept != i) entries_[kept] = entry;
                ++kept;
                continue;
            }
            moved_.push_back(entry);
        }
        // Taken out, or a hole dropped: the entries from here on may shift.
        firstShifted = std::min(firstShifted, i);
    }
    entries_.resize(kept);
    firstShifted = std::min(firstShifted, MergeMoved());
    sorted_ = entries_.size();
    removed_ = 0;
    Renumber(firstShifted);
    return entries_;
}

std::size_t SpriteDrawOrder::MergeMoved() {
    if (moved_.empty()) return entries_.size();
    std::sort(moved_.begin(), moved_.end(), DrawsBefore);
    // Merged from the back, in place: the entries ahead of the first one taken out never move, and
    // no second list is filled and swapped in.
    std::size_t kept = entries_.size(), taken = moved_.size();
    entries_.resize(kept + taken);
    std::size_t to = kept + taken;
    while (taken > 0) {
        --to;
        if (kept > 0 && DrawsBefore(moved_[taken - 1], entries_[kept - 1]))
            entries_[to] = entries_[--kept];
        else
            entries_[to] = moved_[--taken];
    }
    // Where the first of those taken out went: everything ahead of it stayed.
    return to;
}

}  // namespace eng
