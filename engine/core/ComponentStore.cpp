#include "engine/core/ComponentStore.h"

#include <algorithm>
#include <cstdint>
#include <new>

namespace eng {

namespace {

// Chunks of about 64 KB: large enough that the blocks of a busy class share few pages, small
// enough that a class with a handful of components does not hold much.
constexpr std::size_t kChunkBytes = 64 * 1024;

std::size_t RoundUp(std::size_t size, std::size_t to) {
    return (size + to - 1) / to * to;
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
const ComponentStore::Blocks ComponentStore::kDefaultBlocks = Blocks::OnePerAllocation;
#else
const ComponentStore::Blocks ComponentStore::kDefaultBlocks = Blocks::InChunks;
#endif

void* ComponentStore::Allocate() {
    if (blocks_ == Blocks::OnePerAllocation) return ::operator new(blockSize_);
    if (free_) {
        FreeBlock* block = free_;
        free_ = block->next;
        return block;
    }
    const std::size_t step = RoundUp(blockSize_, alignment_);
    if (unused_ == chunkEnd_) {
        const std::size_t bytes = std::max(kChunkBytes, step) / step * step;
        // operator new[] of bytes gives storage aligned for any fundamental type (kHeader); room for
        // a stricter alignment is asked for on top.
        chunks_.push_back(std::make_unique<std::byte[]>(bytes + alignment_ - kHeader));
        const auto start = reinterpret_cast<std::uintptr_t>(chunks_.back().get());
        unused_ = chunks_.back().get() + (RoundUp(start, alignment_) - start);
        chunkEnd_ = unused_ + bytes;
    }
    void* block = unused_;
    unused_ += step;
    return block;
}

void ComponentStore::Release(void* block) {
    if (blocks_ == Blocks::OnePerAllocation) return ::operator delete(block);
    free_ = ::new (block) FreeBlock{free_};
}

}  // namespace eng
