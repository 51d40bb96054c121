#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Assert.h"

namespace eng {

// A map from a pair's key (two ids of 32 bits in one number, never 0) to its state, kept in one
// flat array: the contact buffer looks pairs up several times each per step, by the ten
// thousand, and a node per pair would cost an allocation and a cache miss each time.
//
// Open addressing with linear probing; an erase moves the later entries of its run back, so no
// tombstones build up however pairs come and go. Inserting may move every entry: pointers from
// Find and Insert hold only until the next Insert.
template <class V>
class PairMap {
  public:
    V* Find(std::uint64_t key) {
        if (slots_.empty()) return nullptr;
        for (std::size_t i = Home(key);; i = Next(i)) {
            if (slots_[i].key == key) return &slots_[i].value;
            if (slots_[i].key == kEmpty) return nullptr;
        }
    }

    // The key's value, default-made if it was not there.
    V& Insert(std::uint64_t key) {
        ENG_ASSERT(key != kEmpty);
        // At most half full, so runs stay short.
        if (2 * (size_ + 1) > slots_.size()) Grow();
        std::size_t i = Home(key);
        for (; slots_[i].key != kEmpty; i = Next(i)) {
            if (slots_[i].key == key) return slots_[i].value;
        }
        ++size_;
        slots_[i].key = key;
        slots_[i].value = V{};
        return slots_[i].value;
    }

    void Erase(std::uint64_t key) {
        if (slots_.empty()) return;
        std::size_t hole = Home(key);
        for (; slots_[hole].key != key; hole = Next(hole)) {
            if (slots_[hole].key == kEmpty) return;
        }
        --size_;
        // Each later entry of the run whose home does not lie between the hole and itself would
        // be cut off from its home by the hole: it moves into the hole, which moves on.
        for (std::size_t i = Next(hole); slots_[i].key != kEmpty; i = Next(i)) {
            std::size_t home = Home(slots_[i].key);
            bool reachable = hole <= i ? (hole < home && home <= i) : (hole < home || home <= i);
            if (reachable) continue;
            slots_[hole] = slots_[i];
            hole = i;
        }
        slots_[hole].key = kEmpty;
    }

    std::size_t size() const { return size_; }

  private:
    static constexpr std::uint64_t kEmpty = 0;
    struct Slot {
        std::uint64_t key = kEmpty;
        V value{};
    };

    // The ids of a pair run in small steps: a multiplicative hash spreads them over the table.
    std::size_t Home(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    std::size_t Next(std::size_t i) const { return (i + 1) & (slots_.size() - 1); }

    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        std::size_t capacity = old.empty() ? 64 : 2 * old.size();
        slots_.assign(capacity, Slot{});
        shift_ = 64 - std::countr_zero(capacity);
        size_ = 0;
        for (const Slot& slot : old) {
            if (slot.key != kEmpty) Insert(slot.key) = slot.value;
        }
    }

    std::vector<Slot> slots_;  // a power of two long
    std::size_t size_ = 0;
    int shift_ = 64;
};

}  // namespace eng
