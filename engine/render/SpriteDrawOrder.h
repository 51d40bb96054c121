#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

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
        int layer = 0;
        int order = 0;
        float z = 0;
        std::uint64_t sequence = 0;
    };

    // The process's one order, which every SpriteRenderer joins and leaves.
    static SpriteDrawOrder& Instance();

    // As a renderer is enabled on an active object, and as it is disabled or destroyed.
    void Add(SpriteRenderer& renderer);
    void Remove(SpriteRenderer& renderer);

    // The renderers in draw order, as they stand now. Valid until the next Add, Remove or Sorted.
    const std::vector<Entry>& Sorted();

  private:
    static Entry Current(SpriteRenderer& renderer);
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
