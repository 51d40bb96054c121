#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Transform.h"

namespace eng {

class SpriteRenderer;

// The enabled sprite renderers on active objects, in the order they are drawn: sorting layer (its
// place in the list), then order, then depth (larger world z, farther from the camera, first),
// then the order they were enabled in. The order is kept from one frame to the next: bringing it
// up to date costs one pass over the renderers when none has changed its place, and otherwise
// sorting only those that have (or were enabled since) and merging them in.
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
        std::uint64_t sequence = 0;
        // Where the transform was at the last update: the frame is drawn right after it, and
        // placing each sprite again would walk every chain of parents a second time.
        Affine2D world{};
    };

    // The process's one order, which every SpriteRenderer joins and leaves.
    static SpriteDrawOrder& Instance();

    // As a renderer is enabled on an active object, and as it is disabled or destroyed.
    void Add(SpriteRenderer& renderer);
    void Remove(SpriteRenderer& renderer);

    // The renderers in draw order with their world placements, as they stand now. Valid until the
    // next Add, Remove or Sorted.
    const std::vector<Entry>& Sorted();

  private:
    static Entry Current(const Entry& entry);
    void DropRemoved();
    void Renumber();

    // [0, sorted_) in draw order as of the last update (with holes where renderers left), then
    // the renderers added since.
    std::vector<Entry> entries_;
    std::size_t sorted_ = 0;
    std::size_t removed_ = 0;
    std::vector<Entry> moved_;   // scratch of Sorted
    std::vector<Entry> merged_;  // scratch of Sorted
};

}  // namespace eng
