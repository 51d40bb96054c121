#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace eng {

// Which layers meet: symmetric, every pair meets until told otherwise. Layers are 0..31; an
// object on a layer outside that range meets everything.
class LayerMatrix {
  public:
    static constexpr int kLayerCount = 32;

    LayerMatrix() { rows_.fill(~0u); }

    static bool InRange(int layer) { return layer >= 0 && layer < kLayerCount; }
    // A mask of -1 holds every layer, also those outside the range.
    static bool InMask(int layer, int mask) {
        if (mask == -1) return true;
        return InRange(layer) && ((static_cast<std::uint32_t>(mask) >> layer) & 1u) != 0;
    }

    bool Collides(int a, int b) const {
        if (!InRange(a) || !InRange(b)) return true;
        return ((rows_[static_cast<std::size_t>(a)] >> b) & 1u) != 0;
    }
    // Bit n for each layer n that `layer` meets; every bit for a layer out of range.
    std::uint32_t Row(int layer) const {
        return InRange(layer) ? rows_[static_cast<std::size_t>(layer)] : ~0u;
    }
    // False (and nothing changes) when a layer is out of range.
    bool SetCollides(int a, int b, bool collide);

    // {"ignoreLayerCollisions": [[8, 8], [8, 9]]}: every pair listed stops meeting; other
    // pairs meet. A malformed file is logged and leaves the matrix as it was.
    bool Load(const nlohmann::json& settings, std::string_view source);

  private:
    std::array<std::uint32_t, kLayerCount> rows_{};
};

}  // namespace eng
