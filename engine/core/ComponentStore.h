#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace eng {

// Where the components of one class live: blocks of one size carved out of large chunks, so the
// components a pass walks sit side by side in memory instead of between the other components
// and objects made with them. A frame over 10,000 behaviours each beside two other components
// is otherwise a quarter slower for the pages it spans alone.
//
// Under AddressSanitizer each block is its own heap allocation, so a component used after it
// was destroyed is still reported.
class ComponentStore {
  public:
    enum class Blocks { InChunks, OnePerAllocation };
    // Under AddressSanitizer every store hands out separate allocations unless told otherwise.
    static const Blocks kDefaultBlocks;

    // Blocks in chunks start at a multiple of `alignment` (a power of two, at least kHeader): a
    // cache line's size puts a block's first bytes in one line wherever it lies.
    explicit ComponentStore(std::size_t blockSize, Blocks blocks = kDefaultBlocks,
                            std::size_t alignment = kHeader)
        : blockSize_(blockSize), blocks_(blocks), alignment_(alignment) {}
    ComponentStore(const ComponentStore&) = delete;
    ComponentStore& operator=(const ComponentStore&) = delete;

    std::size_t blockSize() const { return blockSize_; }
    void* Allocate();
    void Release(void* block);

    // The store of class T's components. Never destroyed: components may outlive any static.
    template <class T>
    static ComponentStore& For() {
        static ComponentStore* store = new ComponentStore(kHeader + sizeof(T));
        return *store;
    }

    // Room in front of each component for the store it came from, keeping the strictest alignment.
    static constexpr std::size_t kHeader = alignof(std::max_align_t);

  private:
    struct FreeBlock {
        FreeBlock* next;
    };

    std::size_t blockSize_;
    Blocks blocks_;
    std::size_t alignment_;
    std::vector<std::unique_ptr<std::byte[]>> chunks_;
    std::byte* unused_ = nullptr;  // the part of the newest chunk never handed out yet
    std::byte* chunkEnd_ = nullptr;
    FreeBlock* free_ = nullptr;  // released blocks, reused last in, first out
};

}  // namespace eng
