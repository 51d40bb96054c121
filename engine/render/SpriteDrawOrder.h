#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace eng {

class Sprite;
class SpriteRenderer;

// The enabled sprite renderers on active objects, in the order they are drawn: sorting layer (its
// place in the list), then order, then depth (larger world z, farther from the camera, first),
// then the order they were enabled in. The order is kept from one frame to the next: bringing it
// up to date costs one pass over the renderers when none has changed its place, and otherwise
// sorting only those that have (or were enabled since) and merging them in.
//
// Each entry holds what the frame draws of its renderer (sprite, colour, flips), which the
// renderer hands over as it changes (Restyle): a frame reads the renderers' transforms and
// nothing else of them.
class SpriteDrawOrder {
  public:
    struct Entry {
        SpriteRenderer* renderer = nullptr;  // null once the renderer left, until the next update
        // The renderer's own transform, kept here as it never changes: reading the depth of
        // every renderer each frame need not go through its object.
        const Transform* transform = nullptr;
        int layer = 0;
        int order = 0;
        float z = 0;
        std::uint32_t slot = 0;  // the renderer's place in positions_, for as long as it is here
        std::uint64_t sequence = 0;
        // Where the transform was at the last update: the frame is drawn right after it, and
        // placing each sprite again would walk every chain of parents a second time.
        Affine2D world{};
        const Sprite* sprite = nullptr;  // borrowed: the renderer holds it
        Color color = Color::White();
        bool flipX = false;
        bool flipY = false;
        // The renderer's layer, order or enable sequence may differ from the ones here: the next
        // update reads them again (and only then, so an unknown layer is still logged as it is
        // drawn).
        bool placeChanged = true;
    };

    // The process's one order, which every SpriteRenderer joins and leaves.
    static SpriteDrawOrder& Instance();

    // As a renderer is enabled on an active object, and as it is disabled or destroyed.
    void Add(SpriteRenderer& renderer);
    void Remove(SpriteRenderer& renderer);
    // As a renderer in the order changes what it draws, and as it changes its layer or order.
    void Restyle(const SpriteRenderer& renderer);
    void Reorder(const SpriteRenderer& renderer);

    // The renderers in draw order with their world placements, as they stand now. Valid until the
    // next Add, Remove or Sorted.
    const std::vector<Entry>& Sorted();

  private:
    Entry& EntryOf(const SpriteRenderer& renderer);
    // Brings an entry's depth and world placement (and its layer and order, where they changed)
    // up to date; says whether it keeps its place in the order.
    static bool Refresh(Entry& entry, bool layersChanged);
    // Returns the first index whose entry is not the one that was there before.
    std::size_t MergeMoved();
    void DropRemoved();
    // Writes where the entries from `first` on now are.
    void Renumber(std::size_t first = 0);

    // [0, sorted_) in draw order as of the last update (with holes where renderers left), then
    // the renderers added since.
    std::vector<Entry> entries_;
    std::size_t sorted_ = 0;
    std::size_t removed_ = 0;
    // Where each renderer's entry is, by the slot it holds while in the order: renumbering after
    // the entries moved writes here, not into every renderer.
    std::vector<std::uint32_t> positions_;
    std::vector<std::uint32_t> freeSlots_;
    unsigned layersGeneration_ = 0;  // of the layer list the entries' layers were read from
    std::vector<Entry> moved_;       // scratch of Sorted
};

}  // namespace eng
